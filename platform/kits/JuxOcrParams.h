#pragma once

#include <QString>

namespace JuxOcr {

// What a recognition runs with. The numeric tuning values of a detection network are kept and
// passed on as given; tesseract has its own page segmentation and reads none of them. The
// recognition model and the language code are what tesseract uses; the detection model names
// the orientation model that lies beside it.
struct JuxOcrParams
{
    double detDbThresh = 0.5;
    double detBoxThresh = 0.25;
    double detMinScore = 0.3;
    double detUnclipRatio = 1.2;
    int detMinSize = 5;
    int detMaxSideLen = 1000;
    double recScale = 8.0;
    double recMinScore = 0.3;
    double lineMergeRatio = 0.8;
    double blockMergeRatio = 0.8;
    double verticalRatio = 0.6;
    bool useDilation = false;
    double clsThresh = 0.52;
    bool useAngleClassifier = true;
    double paragraphGapRatio = 1.2;

    QString detModelPath;
    QString recModelPath;
    QString languageCode;
    QString extra;
};

// What a recognition object is asked for; tesseract always lays out and recognises the page.
enum OcrMode
{
    OcrModeDetect = 0,
    OcrModeRecognize = 1,
    OcrModeLayout = 2
};

} // namespace JuxOcr

#pragma once

#include "platform/kits/JuxOcrError.h"
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>

namespace JuxOcr {

// One recognition as the engine library (VelmoOcrTesseract, loaded at the first one) takes it.
struct TesseractRun
{
    QImage grey;          // prepareImage()
    QImage rgb;           // the image in RGB32, for the colours of the blocks
    QByteArray dataPath;  // the model's folder, with a trailing slash
    QByteArray language;  // tesseract's name of the model
    int sourceDpi = 0;    // 0: unknown
    double ratio = 1.0;   // the image's pixel ratio: boxes are in its logical pixels
    QString languageCode; // as the caller named it
    const std::atomic_bool* cancel = nullptr;
};

// One tesseract run over an image; the call returns when it ended. Tesseract runs in a worker
// process of its own (VelmoOcrWorker, beside the program's libraries), so that what it loads
// (some 6 MB of libraries the system never unloads, and its model) leaves with it; where there
// is no worker it runs on the calling thread, from a library loaded by the first run. `cancel`
// is polled meanwhile; a cancelled run ends with the error Cancelled.
class VELMOPLATFORMKITS_EXPORT JuxOcrEngine
{
public:
    // Resolutions tesseract accepts from an image; others leave its own assumption in place.
    static constexpr int kMinSourceDpi = 70;
    static constexpr int kMaxSourceDpi = 2400;

    static TextBlockList recognize(QImage image, const QString& modelPath, const QString& languageCode,
                                   const std::atomic_bool* cancel, JuxOcrError* error);
    // The same run on the calling thread, in this process: what the worker itself does.
    static TextBlockList recognizeInProcess(const QImage& image, const QString& modelPath,
                                            const QString& languageCode, const std::atomic_bool* cancel,
                                            JuxOcrError* error);
    // The threads one recognition keeps busy: the worker runs the engine on one; in this process
    // the engine's network takes a team of its own for its four gates, whatever the program set.
    static constexpr int kWorkerThreads = 1;
    static constexpr int kInProcessThreads = 4;
    static int threadsPerRecognition();
    // The worker's path; a test names another program, an empty path restores the default.
    static void setWorkerProgram(const QString& program);
    static QString workerProgram();
    // The image as tesseract reads it: eight-bit grey, transparency laid over white.
    static QImage prepareImage(const QImage& image);
};

} // namespace JuxOcr

#pragma once

#include <QFileInfo>
#include <QString>

namespace JuxOcr {

// One text-recognition language and its model files.
struct OcrLanguageInfo
{
    QString languageCode;
    // Written with a leading "!" in the language list: left out of the offered languages.
    bool builtIn = false;
    // The recognition model: in the built-in folder when it lies there, else the download folder.
    QString modelPath;
    // The detection model, always in the built-in folder.
    QString extraModelPath;

    bool isEmpty() const { return languageCode.isEmpty(); }
    // The model file is there, so recognition can run.
    bool isAvailable() const { return !modelPath.isEmpty() && QFileInfo::exists(modelPath); }
};

} // namespace JuxOcr

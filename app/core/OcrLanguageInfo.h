#pragma once

#include <QFileInfo>
#include <QString>

namespace JuxOcr {

// One text-recognition language and its model file.
struct OcrLanguageInfo
{
    QString code;
    bool builtIn = false;
    QString modelPath;
    QString name;

    bool isEmpty() const { return code.isEmpty(); }
    // The model file is there, so recognition can run.
    bool isAvailable() const { return !modelPath.isEmpty() && QFileInfo::exists(modelPath); }
};

} // namespace JuxOcr

#pragma once

#include "screenshot/custom/PresetShotRect.h"

#include <QString>

class QSettings;

// The stand-alone custom screenshot's last parameters, "CustomScreenshot.int" (an INI file) in
// the configuration folder. Reading never trusts the file: a value of the wrong type takes its
// default and every number is limited to what the editor accepts. Writing touches only its own
// keys, so the older preset list and its migration marker stay in the file.
class CustomShotLastParameters
{
public:
    static QString filePath();

    static PresetShotRect read(const QString& path);
    static PresetShotRect read(QSettings& settings);
    static void write(const QString& path, const PresetShotRect& parameters);
};

#pragma once

#include "screenshot/custom/PresetShotRect.h"

#include <QList>

// The list of custom-screenshot presets in the setting "PresetShotRects.List", with the
// built-in presets of the user's region as its default.
class PresetShotRects
{
public:
    static const char* settingKey() { return "PresetShotRects.List"; }

    // Registers the setting once per process.
    static void ensureRegistered();
    static QList<PresetShotRect> builtInRects(bool mainlandChina);
    static QList<PresetShotRect> getRects();
    static void setRects(const QList<PresetShotRect>& rects);
    static void restoreDefaults();
    // Imports the presets of the older settings file once.
    static void migrateLegacyConfig();
    static QString legacyFilePath();
};

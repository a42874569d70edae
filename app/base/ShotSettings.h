#pragma once

#include <QColor>
#include <QString>

// Live reads of the overlay's settings. A key the schema has not registered yet reads as the
// given default, so the overlay behaves as a fresh installation would.
class ShotSettings
{
public:
    static int getInt(const QString& key, int fallback);
    static bool getBool(const QString& key, bool fallback);
    static double getDouble(const QString& key, double fallback);
    static QColor getColor(const QString& key, const QColor& fallback);
    static QString getString(const QString& key, const QString& fallback);
    // "Save.QuickSave" with the desktop folder of this user as its default.
    static QString quickSavePattern();
};

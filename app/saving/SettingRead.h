#pragma once

#include <QColor>
#include <QString>

// Settings of the configuration schema, read live. Until the schema has registered a key the
// given default is used, and that is logged once per key.
int ReadIntSetting(const QString& key, int fallback);
bool ReadBoolSetting(const QString& key, bool fallback);
QString ReadStringSetting(const QString& key, const QString& fallback);
double ReadDoubleSetting(const QString& key, double fallback);
QColor ReadColorSetting(const QString& key, const QColor& fallback);

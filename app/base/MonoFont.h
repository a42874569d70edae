#pragma once

#include <QFont>
#include <QString>

// The monospaced application font colour values are drawn with.
extern const char* const kRobotoMonoFontResource;

// Adds the font file to the application fonts and keeps its id; false (with a log line) when
// the file is missing or not a font.
bool RegisterRobotoMonoFont(const QString& path = QString::fromLatin1(kRobotoMonoFontResource));
// The registered font's id, -1 before a successful registration.
int RobotoMonoFontId();
// A font of the registered family, or the default font without one.
QFont GetRobotoMonoFont();
// For tests: forgets the registration (the font stays in the database).
void ResetRobotoMonoFontForTest();

#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class XTestInput;

namespace longshotx11 {

// Writes one setting into the configuration file of a program copy before it starts.
bool writeSetting(const QString& configDir, const QString& key, int value);
// Presses the keys in turn and lets them go in reverse order.
void chord(XTestInput& input, std::initializer_list<quint32> keysyms);
// Sends the built-in Quick Save shortcut (Ctrl+Shift+S) until a PNG appears under `home`; its
// path, or empty.
QString quickSaveByShortcut(XTestInput& input, const QString& home);

} // namespace longshotx11

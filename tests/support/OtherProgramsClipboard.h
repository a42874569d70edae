#pragma once

#include <QString>

namespace velmo::test {

// Puts text on the X clipboard as another program would: xclip stays behind to serve it. Its
// first process ends before the one it leaves behind owns the selection, so this returns once
// the clipboard reads back the text (false when it does not within timeoutMs).
bool copyTextAsAnotherProgram(const QString& text, int timeoutMs = 10000);

// What the X clipboard holds as text now ("" when nobody owns it).
QString clipboardTextOfX();

} // namespace velmo::test

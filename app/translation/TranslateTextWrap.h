#pragma once

#include <QString>

class QTextEdit;

// The window's text panes: a text too long for Qt's word wrapping (ShownText::wrapModeFor) is
// wrapped at any character, which lays it out as fast as ordinary text of its length; a
// translation beyond kMaxShownChars is shown cut (the service's answer is read only up to its
// bound, see AppStartup).
namespace TranslateTextWrap {

constexpr int kMaxShownChars = 300000;

// Sets the pane's wrap mode for the text, then the text, cut to maxChars when that is not -1.
void setPlainText(QTextEdit* edit, const QString& text, int maxChars = -1);

} // namespace TranslateTextWrap

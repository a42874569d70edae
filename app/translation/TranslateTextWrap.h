#pragma once

#include <QString>

class QTextEdit;

// Wrapping of the window's text panes. Qt's word wrapping looks for a word boundary again at
// every line of an unbroken run, so one very long "word" (a pasted key, a data URL) takes time
// growing with the square of its length; such a text is wrapped at any character instead, which
// lays it out as fast as ordinary text of its length. The text itself is kept whole.
namespace TranslateTextWrap {

// Runs longer than this (in UTF-16 units) without a line-break opportunity wrap anywhere.
constexpr int kLongestWrappedRun = 1000;

bool hasLongUnbrokenRun(const QString& text);
// Sets the pane's wrap mode for the text, then the text.
void setPlainText(QTextEdit* edit, const QString& text);

} // namespace TranslateTextWrap

#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QFontMetrics>
#include <QString>
#include <QTextOption>

// Texts that come from outside (a service's answer, a file, a recognised picture) as they are
// shown: a label or a text pane lays its text out whole, one paragraph at a time, and Qt's word
// wrapping of a paragraph takes time growing with the square of its length once it is long or
// holds a long unbroken run. Bounded, or wrapped at any character when that would be slow, they
// show at once.
namespace ShownText {

// An error or status line: a service's message is a sentence, not a page.
constexpr int kLineChars = 500;
// Runs longer than this (in UTF-16 units) without a line-break opportunity wrap anywhere.
constexpr int kLongestWrappedRun = 1000;
// Paragraphs longer than this wrap anywhere.
constexpr int kLongestWordWrappedParagraph = 20000;

// The text cut to at most maxChars UTF-16 units (never inside a surrogate pair), with " …" added
// when it was cut.
JUXUTILS_EXPORT QString bounded(const QString& text, int maxChars);
inline QString line(const QString& text)
{
    return bounded(text, kLineChars);
}

// Word wrapping, unless the text has a run or a paragraph too long for it: then any character.
JUXUTILS_EXPORT QTextOption::WrapMode wrapModeFor(const QString& text);

// For a label, which wraps only at word boundaries: a zero-width space after each separator of a
// run longer than kBreakableRun without one (a file path, an address), so that the run may wrap
// there instead of standing past the label's edge.
constexpr int kBreakableRun = 24;
JUXUTILS_EXPORT QString breakableRuns(const QString& text);

// The widest piece of `text` that word wrapping cannot break (a path, a long word), in pixels of
// `metrics`: a wrapped label is at least this wide or cuts it.
JUXUTILS_EXPORT int widestUnbrokenRun(const QFontMetrics& metrics, const QString& text);

} // namespace ShownText

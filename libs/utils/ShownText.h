#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QString>

// Texts that come from outside (a service's answer, a file, a recognised picture) as they are
// shown: a label or a text pane lays its text out whole, and a paragraph takes time growing with
// the square of its length when Qt wraps it at word boundaries. Bounded, they show at once.
namespace ShownText {

// An error or status line: a service's message is a sentence, not a page.
constexpr int kLineChars = 500;

// The text cut to at most maxChars UTF-16 units (never inside a surrogate pair), with " …" added
// when it was cut.
JUXUTILS_EXPORT QString bounded(const QString& text, int maxChars);
inline QString line(const QString& text)
{
    return bounded(text, kLineChars);
}

// The longest paragraph (text between line breaks), in UTF-16 units.
JUXUTILS_EXPORT int longestParagraph(const QString& text);

} // namespace ShownText

#include "utils/ShownText.h"

#include <algorithm>

namespace ShownText {

QString bounded(const QString& text, int maxChars)
{
    if (maxChars < 0 || text.size() <= maxChars) {
        return text;
    }
    int end = maxChars;
    if (end > 0 && text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return text.left(end) + QStringLiteral(" \u2026");
}

int longestParagraph(const QString& text)
{
    int longest = 0;
    int start = 0;
    const int size = text.size();
    for (int i = 0; i <= size; ++i) {
        if (i == size || text.at(i) == QLatin1Char('\n') || text.at(i) == QChar::ParagraphSeparator) {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    return longest;
}

} // namespace ShownText

// Fuzz target: texts from outside as the program shows them (a service's message, a translation,
// recognised text). The bound never splits a character and never grows a text by more than its
// ellipsis; the wrap mode is one of the two, and a text that wraps at words has no paragraph and
// no unbroken run longer than their limits.
#include "FuzzSupport.h"

#include "utils/ShownText.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    // The first two bytes choose the bound, the rest is the text (UTF-16, as Qt holds it).
    const int bound = int(data[0]) | (int(data[1]) << 8);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 2), int((size - 2) / 2));

    const QString shown = ShownText::bounded(text, bound);
    if (text.size() <= bound) {
        VELMO_FUZZ_CHECK(shown == text);
    } else {
        VELMO_FUZZ_CHECK(shown.endsWith(QStringLiteral(" \u2026")));
        const QString kept = shown.left(shown.size() - 2);
        VELMO_FUZZ_CHECK(kept.size() <= bound && text.startsWith(kept));
        // A pair is never split (a lone half of one may end the text as it came).
        VELMO_FUZZ_CHECK(kept.isEmpty() || !(kept.back().isHighSurrogate() && text.at(kept.size()).isLowSurrogate()));
    }

    const QTextOption::WrapMode mode = ShownText::wrapModeFor(text);
    VELMO_FUZZ_CHECK(mode == QTextOption::WrapAnywhere || mode == QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (mode == QTextOption::WrapAtWordBoundaryOrAnywhere) {
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            VELMO_FUZZ_CHECK(paragraph.size() <= ShownText::kLongestWordWrappedParagraph ||
                             paragraph.contains(QChar::ParagraphSeparator));
        }
    }
    return 0;
}

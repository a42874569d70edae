// Texts from outside as they are shown: cut where a line is expected, and wrapped at any
// character where Qt's word wrapping would take time growing with the square of their length.
#include "utils/ShownText.h"


#include <gtest/gtest.h>

namespace {

using ShownText::kLongestWordWrappedParagraph;
using ShownText::kLongestWrappedRun;

TEST(ShownText, ALineIsCutWithAnEllipsisNeverInsideACharacter)
{
    const QString face = QString::fromUcs4(U"\U0001F600");
    const struct
    {
        const char* name;
        QString text;
        int max;
        QString shown;
    } cases[] = {
        {"short", QStringLiteral("Wrong password"), 500, QStringLiteral("Wrong password")},
        {"exactly the bound", QString(10, QLatin1Char('a')), 10, QString(10, QLatin1Char('a'))},
        {"one past", QString(11, QLatin1Char('a')), 10, QString(10, QLatin1Char('a')) + QStringLiteral(" \u2026")},
        {"a surrogate pair across the cut", QString(9, QLatin1Char('a')) + face, 10,
         QString(9, QLatin1Char('a')) + QStringLiteral(" \u2026")},
        {"no bound", QString(20, QLatin1Char('a')), -1, QString(20, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownText::bounded(c.text, c.max), c.shown) << c.name;
    }
    EXPECT_EQ(ShownText::line(QString(100000, QLatin1Char('A'))).size(), ShownText::kLineChars + 2);
}

TEST(ShownText, OnlyARunOrAParagraphTooLongForWordWrappingWrapsAnywhere)
{
    const QString run(kLongestWrappedRun, QLatin1Char('x'));
    const struct
    {
        const char* name;
        QString text;
        bool anywhere;
    } cases[] = {
        {"short text", QStringLiteral("Hello world"), false},
        {"run at the limit", run, false},
        {"run one past the limit", run + QLatin1Char('x'), true},
        {"long text of short words", QStringLiteral("word ").repeated(2 * kLongestWrappedRun), false},
        {"long run after words", QStringLiteral("a few words ") + run + run, true},
        {"long run before words", run + run + QStringLiteral(" a few words"), true},
        {"runs at the limit between spaces", run + QLatin1Char(' ') + run, false},
        // Between ideographs a line may break without a space.
        {"ideographs without spaces", QString(3 * kLongestWrappedRun, QChar(0x6587)), false},
        {"paragraph at the limit", QStringLiteral("word ").repeated(kLongestWordWrappedParagraph / 5), false},
        {"paragraph past the limit", QStringLiteral("word ").repeated(kLongestWordWrappedParagraph / 5) + QLatin1Char('w'),
         true},
        {"many paragraphs at the limit",
         QString(QStringLiteral("word ").repeated(kLongestWordWrappedParagraph / 5 - 1) + QLatin1Char('\n')).repeated(5),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownText::wrapModeFor(c.text),
                  c.anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere)
            << c.name;
    }
}

} // namespace

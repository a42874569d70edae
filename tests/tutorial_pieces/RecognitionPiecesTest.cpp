// The recognition results: the table in its two roles with its growing selection, and the
// recognised text with its selection bar, caret and selection end.
#include "PieceTestSupport.h"
#include "tutorial/pieces/RecognitionTable.h"
#include "tutorial/pieces/RecognizedText.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace piecetest;

namespace {

const QString kPhrase = QStringLiteral("Small moments become\nlasting memories.");

} // namespace

TEST(RecognitionTableMetrics, MinimumCellsGiveTheDesignSizes)
{
    LookScope scope({false, 1.0});
    RecognitionTable result(false);
    RecognitionTable source(true);
    EXPECT_EQ(result.logicalSize(), QSizeF(4 * 68 + 24, 6 * 31 + 24));
    EXPECT_EQ(source.logicalSize(), QSizeF(6 * 56 + 32, 6 * 32 + 30));
    EXPECT_EQ(result.selectionBounds(), QRectF(25, 25, 66, 29)) << "one cell, 1 unit inside";
    EXPECT_EQ(result.selectionBounds(2.5, 3), QRectF(25, 25, 2.5 * 68 - 2, 3 * 31 - 2));
}

TEST(RecognitionTablePaint, BarsOfReproducibleWidthsInBothRoles)
{
    LookScope scope({false, 1.0});
    using namespace TutorialColors;
    struct Case
    {
        bool source;
        int column;
        int row;
        double width;
    };
    // Source cells (7r + 11c) mod 25 + 18; result cells (9r + 13c) mod 30 + 22.
    const Case cases[] = {{true, 0, 0, 18}, {true, 0, 3, 39}, {true, 2, 5, 25},
                          {false, 0, 3, 49}, {false, 3, 5, 46}, {false, 2, 4, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.source ? "source" : "result") << " c" << c.column << " r" << c.row);
        RecognitionTable table(c.source);
        const QImage image = shown(table);
        const double x0 = c.source ? 32 : 24;
        const double y0 = c.source ? 28 : 24;
        const double cw = c.source ? 56 : 68;
        const double rh = c.source ? 32 : 31;
        const double left = x0 + c.column * cw + 9;
        const double mid = y0 + c.row * rh + 15;
        const JuxWidget2::SemanticTheme& t = currentTheme();
        EXPECT_COLOUR(at(image, left + c.width - 1.5, mid), surfaceTertiary(t));
        EXPECT_COLOUR(at(image, left + c.width + 1.5, mid), surface(t));
    }
}

TEST(RecognitionTablePaint, SelectionShowsOnlyOnceTheLessonRaisesItsOpacity)
{
    LookScope scope({false, 1.0});
    using namespace TutorialColors;
    RecognitionTable table(false);
    const JuxWidget2::SemanticTheme& t = currentTheme();
    // A point in the empty part of cell (1, 0), inside a 2.5 x 2 selection.
    const QPointF inside(24 + 68 + 60, 24 + 4);
    EXPECT_COLOUR(at(shown(table), inside.x(), inside.y()), surface(t));

    QSignalSpy artwork(&table, &SceneGraphic::sigArtworkChanged);
    table.setRange(1, 1, 0);
    EXPECT_EQ(artwork.count(), 0);
    table.setRange(2.5, 2, 1);
    EXPECT_EQ(artwork.count(), 1);
    const QImage selected = render(table);
    EXPECT_COLOUR(at(selected, inside.x(), inside.y()), over(accentSoft(t), surface(t)));
    // Ends inside the third column; the frame around it is the accent.
    const QRectF bounds = table.selectionBounds();
    EXPECT_COLOUR(at(selected, bounds.right(), bounds.center().y()), accent(t));
    EXPECT_COLOUR(at(selected, bounds.right() + 3, 24 + 31 + 4), surface(t));
}

TEST(RecognitionTablePaint, FramesDifferByRole)
{
    LookScope scope({false, 1.0});
    using namespace TutorialColors;
    RecognitionTable source(true);
    RecognitionTable result(false);
    const JuxWidget2::SemanticTheme& t = currentTheme();
    EXPECT_COLOUR(at(shown(source), 2, 100), accent(t));
    EXPECT_COLOUR(at(shown(result), 0.5, 100), divider(t));
    EXPECT_COLOUR(at(render(result), 2, 100), surfaceTertiary(t));
}

TEST(RecognizedTextSelection, EndFollowsTheCharacterCountAcrossLineBreaks)
{
    LookScope scope({false, 1.0});
    RecognizedText text;
    text.setText(QStringLiteral("ab\ncd"));
    auto endOfLine = [](const char* line) {
        RecognizedText alone;
        alone.setText(QLatin1String(line));
        return alone.selectionEnd(1).x();
    };
    const double afterAb = endOfLine("ab");
    const double afterCd = endOfLine("cd");
    const double lh = text.selectionEnd(1).y() - 22;
    ASSERT_GE(lh, 30);
    struct Case
    {
        double progress;
        QPointF end;
    };
    // Five characters: 0.4 is two (the whole first line), 0.6 is past the line break.
    const Case cases[] = {{0.4, {afterAb, 22}}, {0.6, {18, 22 + lh}}, {-3, {18, 22}}, {0, {18, 22}},
                          {1, {afterCd, 22 + lh}}, {7, {afterCd, 22 + lh}}};
    for (const Case& c : cases) {
        EXPECT_EQ(text.selectionEnd(c.progress), c.end) << c.progress;
    }
    EXPECT_EQ(text.selectionHandle(0.4), QPointF(afterAb + 4, 22 + (lh - 3) / 2));
}

TEST(RecognizedTextSelection, HalfThePhraseEndsAfterItsNineteenthCharacter)
{
    LookScope scope({false, 1.0});
    RecognizedText phrase;
    phrase.setText(kPhrase);
    RecognizedText nineteen;
    nineteen.setText(kPhrase.left(19));
    EXPECT_EQ(phrase.selectionEnd(0.5), nineteen.selectionEnd(1));
}

TEST(RecognizedTextSelection, EmptyTextHasTheMinimumSizeAndNoBar)
{
    LookScope scope({false, 1.0});
    using namespace TutorialColors;
    RecognizedText empty;
    EXPECT_EQ(empty.logicalSize(), QSizeF(296, 210));
    EXPECT_EQ(empty.selectionEnd(0.7), QPointF(18, 22));
    const QImage before = shown(empty);
    empty.setSelection(1, 0);
    EXPECT_EQ(render(empty), before);
}

TEST(RecognizedTextPaint, BarCoversTheSelectedLinesAndTheCaretStandsAtTheEnd)
{
    LookScope scope({false, 1.0});
    using namespace TutorialColors;
    RecognizedText text;
    text.setText(QStringLiteral("ab\ncd"));
    const JuxWidget2::SemanticTheme& t = currentTheme();
    const double lh = text.selectionEnd(1).y() - 22;
    QSignalSpy artwork(&text, &SceneGraphic::sigArtworkChanged);
    text.setSelection(0, 0);
    EXPECT_EQ(artwork.count(), 0);

    text.setSelection(0.6, 0);
    const QImage noCaret = shown(text);
    const QColor bar = over(accentSoft(t), surfaceSecondary(t));
    EXPECT_COLOUR(at(noCaret, 15, 22 + 1), bar) << "first line selected";
    EXPECT_COLOUR(at(noCaret, 15, 22 + lh + 1), surfaceSecondary(t)) << "second line not";

    text.setSelection(0.6, 1);
    const QPointF end = text.selectionEnd();
    const QImage caret = render(text);
    EXPECT_COLOUR(at(caret, end.x() + 1.5, end.y() + lh / 2), accent(t));
    EXPECT_NE(at(noCaret, end.x() + 1.5, end.y() + lh / 2), accent(t));
}

TEST(RecognizedTextMetrics, LongLinesAndManyLinesGrowThePanel)
{
    LookScope scope({false, 1.0});
    RecognizedText text;
    QSignalSpy size(&text, &SceneGraphic::sigSizeHintChanged);
    text.setText(QString(60, QLatin1Char('M')) + QStringLiteral("\n\n\n\n\n\nx"));
    text.setText(text.text());
    EXPECT_EQ(size.count(), 1);
    // The end of a full selection lies on the seventh line.
    const double lh = (text.selectionEnd(1).y() - 22) / 6;
    EXPECT_GT(text.logicalSize().width(), 296);
    EXPECT_DOUBLE_EQ(text.logicalSize().height(), 7 * lh + 44);
}

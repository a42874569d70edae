// The text engine of image translation: lines stacked by their ink with a gap of a fifth of the
// reference height, caret positions for selection, the largest size that fits as the full layout
// judges it, and glyph ink bounds that stay those of each font while they are cached.
#include "translation/TranslateTextLayout.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TranslateTextLayoutTest {

QFont dejaVu(double pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    return font;
}

double referenceHeight(const QFont& font)
{
    return std::max(QFontMetricsF(font).tightBoundingRect(QStringLiteral("Ag\u4e2d")).height(), 1.0);
}

TEST(TranslateTextLayout, LinesStackByInkWithGapsAndCarets)
{
    const QFont font = dejaVu(12);
    const double e = referenceHeight(font);
    struct LineCase
    {
        const char* name;
        QString text;
        double width;
        QList<int> textStarts;
        QList<int> textLengths;
    };
    const LineCase cases[] = {
        {"one line", QStringLiteral("Bonjour"), 400, {0}, {7}},
        {"an empty paragraph between two", QStringLiteral("A\n\nB"), 400, {0, 2, 3}, {1, 0, 1}},
        {"a trailing line feed", QStringLiteral("A\n"), 400, {0, 2}, {1, 0}},
        {"words wrapped at the width", QStringLiteral("un deux trois quatre"), 60, {0, 3, 8, 14}, {3, 5, 6, 6}},
    };
    for (const LineCase& c : cases) {
        const BlockTextLayout layout =
            TranslateTextLayout::layoutBlockText(c.text, font, c.width, Qt::AlignLeft);
        ASSERT_EQ(layout.lines.size(), c.textStarts.size()) << c.name;
        EXPECT_TRUE(layout.fits) << c.name;
        double bottom = 0;
        for (int i = 0; i < layout.lines.size(); ++i) {
            const BlockTextLine& line = layout.lines[i];
            EXPECT_EQ(line.textStart, c.textStarts[i]) << c.name << " line " << i;
            EXPECT_EQ(line.textLength, c.textLengths[i]) << c.name << " line " << i;
            EXPECT_DOUBLE_EQ(line.y, bottom + (i == 0 ? 0 : 0.2 * e)) << c.name << " line " << i;
            if (line.textLength > 0) {
                EXPECT_EQ(line.caretX.size(), line.textLength + 1) << c.name << " line " << i;
            }
            for (int k = 1; k < line.caretX.size(); ++k) {
                EXPECT_GT(line.caretX[k], line.caretX[k - 1]) << c.name << " line " << i << " caret " << k;
            }
            if (line.glyphRuns.isEmpty()) {
                EXPECT_DOUBLE_EQ(line.inkHeight, e) << c.name << " line " << i;
            }
            bottom = line.y + line.inkHeight;
        }
        EXPECT_DOUBLE_EQ(layout.height, bottom) << c.name;
    }
}

TEST(TranslateTextLayout, NothingToLayOutDoesNotFit)
{
    for (const double width : {0.0, -5.0}) {
        const BlockTextLayout layout = TranslateTextLayout::layoutBlockText(QStringLiteral("A"), dejaVu(12), width, Qt::AlignLeft);
        EXPECT_TRUE(layout.lines.isEmpty());
        EXPECT_FALSE(layout.fits);
    }
    EXPECT_FALSE(TranslateTextLayout::layoutBlockText(QString(), dejaVu(12), 100, Qt::AlignLeft).fits);
    EXPECT_EQ(TranslateTextLayout::fitHorizontalFontSize(QStringLiteral("A"), QRectF(0, 0, 0, 40), dejaVu(12), Qt::AlignLeft), 0);
}

// The search's own layouts stop early; the size they find must be the one the full layout finds:
// it fits, and one point more does not (or it is the search's upper end).
TEST(TranslateTextLayout, TheFittedSizeIsTheLargestTheFullLayoutAccepts)
{
    const QFont base = dejaVu(10);
    struct FitCase
    {
        const char* name;
        QString text;
        QRectF frame;
        Qt::Alignment alignment;
    };
    const FitCase cases[] = {
        {"one short line", QStringLiteral("Bonjour"), QRectF(0, 0, 170, 40), Qt::AlignLeft},
        {"wrapped words", QStringLiteral("Bloc 12 avec ses mots traduits"), QRectF(0, 0, 170, 40), Qt::AlignLeft},
        {"centred, low frame", QStringLiteral("un deux trois quatre cinq six"), QRectF(0, 0, 300, 14), Qt::AlignHCenter},
        {"right, tall frame", QStringLiteral("un deux trois quatre cinq six"), QRectF(0, 0, 80, 300), Qt::AlignRight},
        {"paragraphs and an empty one", QStringLiteral("Un\n\ndeux trois\nquatre"), QRectF(0, 0, 120, 90), Qt::AlignLeft},
        {"a word wider than the frame at any size", QStringLiteral("Anticonstitutionnellement"), QRectF(0, 0, 20, 60),
         Qt::AlignLeft},
        {"CJK", QStringLiteral("\u4e2d\u6587\u7ffb\u8bd1\u7684\u6587\u5b57"), QRectF(0, 0, 90, 50), Qt::AlignLeft},
    };
    const auto fits = [&base](const FitCase& c, int size) {
        const BlockTextLayout layout = TranslateTextLayout::layoutBlockText(
            c.text, TranslateTextLayout::fontWithPointSize(base, size), c.frame.width(), c.alignment);
        return layout.fits && layout.height <= c.frame.height() + 0.5;
    };
    for (const FitCase& c : cases) {
        const int size = TranslateTextLayout::fitHorizontalFontSize(c.text, c.frame, base, c.alignment);
        const int top = int(std::ceil(2 * c.frame.height()));
        ASSERT_GE(size, 1) << c.name;
        if (size > 1 || fits(c, 1)) {
            EXPECT_TRUE(fits(c, size)) << c.name << " at " << size;
        }
        if (size < top) {
            EXPECT_FALSE(fits(c, size + 1)) << c.name << " at " << size + 1;
        }
    }
}

// Bounds kept for one font must never stand for another: the same glyphs asked for in fonts that
// differ only in size, weight, slant or family give each font's own outline bounds.
TEST(TranslateTextLayout, InkBoundsAreEachFontsOwn)
{
    const auto font = [](const char* family, int pixels, QFont::Weight weight, bool italic) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(pixels);
        f.setWeight(weight);
        f.setItalic(italic);
        return f;
    };
    const QList<QFont> fonts{
        font("DejaVu Sans", 16, QFont::Normal, false), font("DejaVu Sans", 17, QFont::Normal, false),
        font("DejaVu Sans", 16, QFont::Bold, false),   font("DejaVu Sans", 16, QFont::Normal, true),
        font("DejaVu Serif", 16, QFont::Normal, false), font("DejaVu Sans", 16, QFont::Normal, false),
    };
    for (int round = 0; round < 2; ++round) {
        for (const QFont& f : fonts) {
            QTextLayout layout(QStringLiteral("Wjg,fA"), f);
            layout.beginLayout();
            layout.createLine().setPosition(QPointF(0, 0));
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QRectF expected;
            for (const QGlyphRun& run : runs) {
                const QVector<quint32> glyphs = run.glyphIndexes();
                const QVector<QPointF> positions = run.positions();
                for (int i = 0; i < glyphs.size(); ++i) {
                    expected |= run.rawFont().pathForGlyph(glyphs[i]).boundingRect().translated(positions[i]);
                }
            }
            ASSERT_FALSE(expected.isEmpty()) << f.toString().toStdString();
            EXPECT_EQ(TranslateTextLayout::glyphInkBounds(runs), expected)
                << f.toString().toStdString() << " round " << round;
        }
    }
}

} // namespace TranslateTextLayoutTest

// The clipboard-pin and formula pieces: the pinned card of each kind, the strip of kinds, the
// copy-format menu and the formula in its two roles; their sizes under long translations and
// texts, what they paint where, and setters that leave an unchanged value alone.
#include "../tutorial_lessons/LessonTestSupport.h"
#include "PieceTestSupport.h"
#include "tutorial/pieces/ClipboardPinContent.h"
#include "tutorial/pieces/ClipboardTypes.h"
#include "tutorial/pieces/CopyFormatMenu.h"
#include "tutorial/pieces/FormulaPreview.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace piecetest;
using lessontest::ReplacingTranslator;
using lessontest::TranslatorScope;

namespace {

// The pieces' own font, for the widths they must reach.
class FontProbe : public SceneGraphic
{
public:
    QFontMetricsF metrics(double size, int weight) const { return QFontMetricsF(sceneFont(size, weight)); }
    QSizeF logicalSize() const override { return QSizeF(1, 1); }

protected:
    void paintGraphic(QPainter&) override {}
};

const QString kLong =
    QStringLiteral("A rather long translation that no tile or card could hold at its usual width");

} // namespace

TEST(ClipboardPinContentKind, ClampedAndAnUnchangedKindKeepsTheArtwork)
{
    const struct
    {
        int given;
        int stored;
    } cases[] = {{-1, 0}, {7, 3}, {2, 2}, {3, 3}, {1, 1}};
    for (const auto& c : cases) {
        ClipboardPinContent content;
        content.setType(c.stored == 0 ? 3 : 0);
        QSignalSpy artwork(&content, &SceneGraphic::sigArtworkChanged);
        content.setType(c.given);
        EXPECT_EQ(content.type(), c.stored) << c.given;
        EXPECT_EQ(artwork.count(), 1) << c.given;
        content.setType(c.given);
        EXPECT_EQ(artwork.count(), 1) << c.given << " again";
    }
}

TEST(ClipboardPinContentMetrics, LongTextsWidenThePieceAndOnlyTheFileAndTextCards)
{
    LookScope look({false, 1.0});
    ClipboardPinContent content;
    const QSizeF plain = content.logicalSize();
    EXPECT_GE(plain.width(), 300);
    EXPECT_GE(plain.height(), 180);

    ReplacingTranslator translator("ClipboardPinContent", {{"document.pdf", kLong}});
    TranslatorScope scope(translator);
    const QSizeF wide = content.logicalSize();
    FontProbe probe;
    EXPECT_DOUBLE_EQ(wide.width(), probe.metrics(16, 57).horizontalAdvance(kLong) + 104);
    EXPECT_GT(wide.width(), plain.width());
    const struct
    {
        int kind;
        double width;
    } cards[] = {{0, 176}, {1, 202}, {2, wide.width() - 40}, {3, wide.width() - 34}};
    for (const auto& c : cards) {
        content.setType(c.kind);
        const QRectF card = content.cardRect();
        EXPECT_DOUBLE_EQ(card.width(), c.width) << c.kind;
        EXPECT_DOUBLE_EQ(card.center().x(), wide.width() / 2) << c.kind;
        EXPECT_DOUBLE_EQ(card.center().y(), wide.height() / 2) << c.kind;
    }
}

TEST(ClipboardPinContentPaint, EachKindDrawsItsContentInsideTheAccentFrame)
{
    for (const Look& look : {Look{false, 1.0}, Look{true, 2.0}}) {
        LookScope scope(look);
        const JuxWidget2::SemanticTheme& t = currentTheme();
        const double r = look.ratio;
        ClipboardPinContent content;
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(::testing::Message() << lookName(look) << " kind " << kind);
            content.setType(kind);
            const QImage image = shown(content);
            const QRectF card = content.cardRect();
            // The 2-unit frame straddles the card's edge; the glow lies just outside it.
            EXPECT_COLOUR(at(image, card.left() * r, card.center().y() * r), TutorialColors::accent(t));
            EXPECT_NE(at(image, (card.left() - 4) * r, card.center().y() * r).alpha(), 0);
            const QColor inside = at(image, (card.left() + 3) * r, (card.top() + 8) * r);
            if (kind == 1) {
                // The swatch starts 1 unit inside, where the frame's inner half ends.
                EXPECT_COLOUR(inside, QColor(51, 136, 255));
                EXPECT_COLOUR(at(image, (card.left() + 1.2) * r, (card.top() + 8) * r), QColor(51, 136, 255));
            } else if (kind == 0) {
                // The themed picture tints the card with the accent.
                EXPECT_FALSE(near(inside, TutorialColors::surface(t), 8));
            } else {
                EXPECT_COLOUR(inside, TutorialColors::surface(t));
            }
        }
    }
}

TEST(ClipboardTypesMetrics, ShortLabelsGiveSixtyUnitTilesAndALongOneWidensAll)
{
    LookScope look({false, 1.0});
    ClipboardTypes strip(false);
    ClipboardTypes panel(true);
    EXPECT_DOUBLE_EQ(strip.logicalSize().width(), 264);
    EXPECT_GE(panel.logicalSize().width(), 280);
    EXPECT_EQ(strip.tileRect(0), QRectF(4, 4, 60, strip.logicalSize().height() - 8));
    // The right margin is 4 units wider than the left.
    EXPECT_DOUBLE_EQ(strip.logicalSize().width() - strip.tileRect(3).right(), 8);
    EXPECT_DOUBLE_EQ(panel.logicalSize().width() - panel.tileRect(3).right(), 16);

    ReplacingTranslator translator("ClipboardTypes", {{"File", kLong}});
    TranslatorScope scope(translator);
    const double tile = FontProbe().metrics(10, 50).horizontalAdvance(kLong) + 20;
    for (ClipboardTypes* types : {&strip, &panel}) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(types->tileRect(i).width(), tile) << types->isDetailed() << " " << i;
        }
    }
    EXPECT_DOUBLE_EQ(strip.logicalSize().width(), 4 * tile + 24);
}

TEST(ClipboardTypesPaint, OnlyTheCompactStripHighlightsTheSelectedKind)
{
    LookScope look({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    const QColor lit = over(TutorialColors::accentSoft(t), TutorialColors::surface(t));
    for (bool detailed : {false, true}) {
        for (int selected : {0, 2, 5}) {
            SCOPED_TRACE(::testing::Message() << (detailed ? "panel " : "strip ") << selected);
            ClipboardTypes types(detailed);
            types.setSelected(selected);
            const QImage image = shown(types);
            for (int i = 0; i < 4; ++i) {
                // A corner of the tile, away from its label and icon.
                const QRectF tile = types.tileRect(i);
                const QColor colour = at(image, tile.left() + 5, tile.bottom() - 3);
                const bool highlighted = !detailed && i == selected;
                EXPECT_COLOUR(colour, highlighted ? lit : TutorialColors::surfaceSecondary(t)) << i;
            }
        }
    }
    ClipboardTypes types(false);
    QSignalSpy artwork(&types, &SceneGraphic::sigArtworkChanged);
    types.setSelected(0);
    EXPECT_EQ(artwork.count(), 0);
    types.setSelected(1);
    EXPECT_EQ(artwork.count(), 1);
}

TEST(CopyFormatMenuMetrics, SixRowsAndALongEntryWidensTheMenuWithItsDot)
{
    LookScope look({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    const double row = std::max(FontProbe().metrics(10, 50).height() + 8, 25.0);
    CopyFormatMenu menu;
    EXPECT_EQ(menu.logicalSize(), QSizeF(212, 6 * row + 14));

    ReplacingTranslator translator("CopyFormatMenu", {{"Copy as Typst", kLong}});
    TranslatorScope scope(translator);
    const double width = FontProbe().metrics(10, 50).horizontalAdvance(kLong) + 48;
    ASSERT_GT(width, 212);
    EXPECT_DOUBLE_EQ(menu.logicalSize().width(), width);
    const QImage image = shown(menu);
    // The dot stays 24 units from the right edge, centred on the first row's highlight.
    const double dotY = 8 + (row - 1) / 2;
    EXPECT_COLOUR(at(image, menu.width() - 20, dotY), TutorialColors::accent(t));
    EXPECT_COLOUR(at(image, menu.width() - 20, 8 + row + row / 2), TutorialColors::surface(t));
}

TEST(FormulaPreviewMetrics, EmptyTextsGiveTheMinimumsAndLatexWidensBothRoles)
{
    LookScope look({false, 1.0});
    FormulaPreview source(true);
    FormulaPreview result(false);
    EXPECT_EQ(source.logicalSize(), QSizeF(368, 222));
    EXPECT_EQ(result.logicalSize(), QSizeF(296, 210));
    const QString latex =
        QStringLiteral("\\frac{-b\\pm\\sqrt{b^{2}-4ac}}{2a}+\\sum_{k=0}^{n}\\binom{n}{k}x^{k}y^{n-k}");
    const double advance = FontProbe().metrics(12, 57).horizontalAdvance(latex);
    ASSERT_GT(advance + 52, 296);
    source.setFormula(QStringLiteral("x"), latex);
    result.setFormula(QStringLiteral("x"), latex);
    // The source never draws the code but makes room for it all the same.
    EXPECT_DOUBLE_EQ(source.logicalSize().width(), advance + 108);
    EXPECT_DOUBLE_EQ(result.logicalSize().width(), advance + 52);
}

TEST(FormulaPreviewSignals, TheStoredPairChangesNothingAndTheCodeAloneResizes)
{
    FormulaPreview preview(false);
    preview.setFormula(QStringLiteral("a + b"), QStringLiteral("a+b"));
    QSignalSpy size(&preview, &SceneGraphic::sigSizeHintChanged);
    QSignalSpy artwork(&preview, &SceneGraphic::sigArtworkChanged);
    preview.setFormula(QStringLiteral("a + b"), QStringLiteral("a+b"));
    EXPECT_EQ(size.count(), 0);
    EXPECT_EQ(artwork.count(), 0);
    preview.setFormula(QStringLiteral("a + b"), QStringLiteral("a + b"));
    EXPECT_EQ(size.count(), 1);
    preview.setHighlight(0);
    EXPECT_EQ(artwork.count(), 1) << "an unchanged highlight";
}

TEST(FormulaPreviewPaint, FramesByRoleAndTheHighlightBehindTheCode)
{
    LookScope look({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    FormulaPreview source(true);
    const QImage page = shown(source);
    EXPECT_COLOUR(at(page, 0.5, 100), TutorialColors::accent(t));
    EXPECT_COLOUR(at(page, 2.5, 100), TutorialColors::accent(t));
    EXPECT_COLOUR(at(page, 3.5, 100), TutorialColors::surfaceSecondary(t));

    const QColor plain = TutorialColors::surfaceSecondary(t);
    const QColor lit = over(TutorialColors::accentSoft(t), plain);
    const struct
    {
        double highlight;
        QColor expected;
    } cases[] = {{0, plain}, {1, lit}, {2.5, lit}};
    for (const auto& c : cases) {
        FormulaPreview result(false);
        result.setHighlight(c.highlight);
        const QImage image = shown(result);
        EXPECT_COLOUR(at(image, 0.5, 100), TutorialColors::divider(t)) << c.highlight;
        EXPECT_COLOUR(at(image, 1.5, 100), TutorialColors::surface(t)) << c.highlight;
        // Inside the highlight bar, above the code's line.
        EXPECT_COLOUR(at(image, 40, 148), c.expected) << c.highlight;
        // Box B outside the bar stays plain.
        EXPECT_COLOUR(at(image, 15, 140), plain) << c.highlight;
    }
}

// The phrase image with its card sized to the phrase, and the pinned surface whose glow changes
// without rendering its window crop again.
#include "PieceTestSupport.h"
#include "tutorial/pieces/PhraseImage.h"
#include "tutorial/pieces/PinnedSurface.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace piecetest;

namespace {

// The left and right edge of the card on its middle row: where the surface colour starts and ends.
std::pair<int, int> cardEdges(const QImage& image, int y, const QColor& card)
{
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (near(image.pixelColor(x, y), card)) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    return {left, right};
}

} // namespace

TEST(PhraseImageMetrics, LinesAndTrailingBreaksSizeTheImage)
{
    LookScope scope({false, 1.0});
    PhraseImage image;
    EXPECT_EQ(image.logicalSize(), QSizeF(368, 222)) << "an empty phrase is one empty line";
    // Four lines outgrow the minimum height; a trailing break adds an empty fifth.
    image.setPhrase(QStringLiteral("a\nb\nc\nd"));
    const double fourLines = image.logicalSize().height();
    EXPECT_GT(fourLines, 222);
    image.setPhrase(QStringLiteral("a\nb\nc\nd\n"));
    const double pitch = image.logicalSize().height() - fourLines;
    EXPECT_GE(pitch, 26);
    image.setPhrase(QString(200, QLatin1Char('W')));
    EXPECT_GT(image.logicalSize().width(), 368);
}

TEST(PhraseImagePaint, CardIsCentredAndAsWideAsTheWidestLine)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    // An empty phrase: a 40-unit card centred at the top of y = 72.
    PhraseImage empty;
    const auto [emptyLeft, emptyRight] = cardEdges(shown(empty), 80, surface(t));
    EXPECT_NEAR(emptyLeft, 164, 1);
    EXPECT_NEAR(emptyRight, 203, 1);

    PhraseImage phrase;
    phrase.setPhrase(QStringLiteral("Small moments become\nlasting memories."));
    const QImage image = shown(phrase);
    const auto [left, right] = cardEdges(image, 76, surface(t));
    const double w = phrase.logicalSize().width();
    EXPECT_NEAR(left + right + 1, w, 2) << "centred";
    EXPECT_GT(right - left, 40 + 100);
    EXPECT_NE(at(image, left, 70), surface(t)) << "the card starts at y 72";
    EXPECT_COLOUR(at(image, 1, 100), accent(t));
    EXPECT_COLOUR(at(image, 5, 10), surfaceSecondary(t));
    EXPECT_COLOUR(at(image, 5, phrase.logicalSize().height() - 10), surfaceTertiary(t));
}

TEST(PhraseImageSignals, TheStoredPhraseChangesNothing)
{
    LookScope scope({false, 1.0});
    PhraseImage image;
    image.setPhrase(QStringLiteral("a"));
    QSignalSpy size(&image, &SceneGraphic::sigSizeHintChanged);
    QSignalSpy artwork(&image, &SceneGraphic::sigArtworkChanged);
    image.setPhrase(QStringLiteral("a"));
    EXPECT_EQ(size.count() + artwork.count(), 0);
    image.setPhrase(QStringLiteral("b"));
    EXPECT_EQ(size.count(), 1);
    EXPECT_EQ(artwork.count(), 1);
}

TEST(PinnedSurfacePaint, GlowShowsShadowAndFrameOnlyAboveZero)
{
    using namespace TutorialColors;
    LookScope scope({false, 1.0});
    const JuxWidget2::SemanticTheme& t = currentTheme();
    PinnedSurface pin;
    EXPECT_EQ(pin.logicalSize(), QSizeF(240, 160));
    const QImage plain = shown(pin);
    EXPECT_EQ(qAlpha(plain.pixel(12, 80)), 0) << "no shadow without glow";
    EXPECT_NE(at(plain, 21, 80), accent(t)) << "no frame without glow";
    // The crop is the window's content card: its light panel, not the window's sidebar.
    EXPECT_COLOUR(at(plain, 22, 22), surfaceSecondary(t));

    pin.setGlow(1);
    const QImage glowing = render(pin);
    EXPECT_COLOUR(at(glowing, 21, 80), accent(t));
    EXPECT_GT(qAlpha(glowing.pixel(12, 80)), 0);
    EXPECT_EQ(qAlpha(glowing.pixel(1, 80)), 0) << "the shadow stays inside the margin";
    EXPECT_EQ(pin.pictureRenders(), 1) << "a glow change composites the kept crop";
}

TEST(PinnedSurfacePaint, ThemeAndRatioChangesRenderTheCropAgain)
{
    using namespace TutorialColors;
    PinnedSurface pin;
    {
        LookScope light({false, 1.0});
        shown(pin);
        pin.setGlow(0.5);
        render(pin);
        EXPECT_EQ(pin.pictureRenders(), 1);
    }
    LookScope dark({true, 2.0});
    QCoreApplication::processEvents();
    const QImage image = shown(pin);
    EXPECT_EQ(pin.pictureRenders(), 2);
    EXPECT_COLOUR(at(image, 44, 44), surfaceSecondary(dark.theme()));
}

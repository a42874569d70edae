// Scene pieces: the artwork cache, opacity, composition, measuring, and the cross-fade's blend.
#include "tutorial/engine/SceneCrossfade.h"
#include "tutorial/engine/SceneGraphic.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QResizeEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A piece that fills its whole design area with one colour, or draws one glyph.
class SolidPiece : public SceneGraphic
{
public:
    explicit SolidPiece(QSizeF size = QSizeF(20, 10)) : m_size(size) {}

    using SceneGraphic::drawIcon;
    using SceneGraphic::onPixelRatioChanged;
    using SceneGraphic::onThemeChanged;
    using SceneGraphic::PixelRatio;
    using SceneGraphic::sceneFont;

    void setLogicalSize(QSizeF size) { m_size = size; }

    int paints = 0;
    QColor colour = Qt::red;
    QChar glyph;
    QRectF glyphRect;

protected:
    QSizeF logicalSize() const override { return m_size; }
    void paintGraphic(QPainter& painter) override
    {
        ++paints;
        if (glyph.isNull()) {
            painter.fillRect(QRectF(QPointF(0, 0), m_size), colour);
        } else {
            drawIcon(painter, glyphRect, glyph, colour);
        }
    }

private:
    QSizeF m_size;
};

// The widget's own pixels over a background, without the window background.
QImage renderOver(QWidget& widget, const QColor& background = Qt::transparent)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(SceneGraphicOpacity, IsClampedIntoZeroToOne)
{
    struct Case
    {
        double given;
        double stored;
    };
    const Case cases[] = {{1.5, 1.0}, {-1.0, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0},
                          {0.3, 0.3}, {0.0, 0.0},  {std::numeric_limits<double>::infinity(), 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        SolidPiece piece;
        piece.setOpacity(c.given);
        EXPECT_DOUBLE_EQ(piece.opacity(), c.stored);
    }
}

TEST(SceneGraphicOpacity, ScalesTheCachedArtworkAndDisabledPiecesFade)
{
    struct Case
    {
        double opacity;
        bool enabled;
        int alpha;
    };
    const Case cases[] = {{1.0, true, 255}, {0.5, true, 128}, {1.0, false, 115}, {0.5, false, 57}, {0.0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        SolidPiece piece;
        piece.resize(20, 10);
        piece.setOpacity(c.opacity);
        piece.setEnabled(c.enabled);
        const QColor pixel = renderOver(piece).pixelColor(10, 5);
        EXPECT_NEAR(pixel.alpha(), c.alpha, 2);
    }
}

TEST(SceneGraphicCache, ArtworkIsDrawnOnceUntilSomethingInvalidatesIt)
{
    SolidPiece piece;
    piece.resize(20, 10);
    renderOver(piece);
    renderOver(piece);
    EXPECT_EQ(piece.paints, 1);

    // Fading and composition reuse the cache.
    piece.setOpacity(0.5);
    piece.setCompositionMode(QPainter::CompositionMode_Plus);
    renderOver(piece);
    EXPECT_EQ(piece.paints, 1);

    QSignalSpy artwork(&piece, &SceneGraphic::sigArtworkChanged);
    piece.resize(30, 10);
    QResizeEvent resize(QSize(30, 10), QSize(20, 10));
    QCoreApplication::sendEvent(&piece, &resize);
    renderOver(piece);
    EXPECT_EQ(piece.paints, 2);
    EXPECT_GE(artwork.count(), 1);
    EXPECT_EQ(renderOver(piece).size(), QSize(30, 10));
}

TEST(SceneGraphicCache, ZeroOpacityOrEmptySizePaintsNothingAndKeepsTheCache)
{
    SolidPiece piece;
    piece.resize(20, 10);
    renderOver(piece);
    piece.setOpacity(0.0);
    EXPECT_EQ(renderOver(piece).pixelColor(10, 5).alpha(), 0);
    piece.setOpacity(1.0);
    EXPECT_EQ(renderOver(piece).pixelColor(10, 5), QColor(Qt::red));
    EXPECT_EQ(piece.paints, 1);

    SolidPiece empty;
    empty.resize(0, 0);
    renderOver(empty);
    EXPECT_EQ(empty.paints, 0);
}

TEST(SceneGraphicCache, CompositionModeAppliesWhenTheCacheIsDrawn)
{
    struct Case
    {
        QPainter::CompositionMode mode;
        QColor expected;
    };
    // The piece is red; the background opaque blue.
    const Case cases[] = {{QPainter::CompositionMode_SourceOver, QColor(255, 0, 0)},
                          {QPainter::CompositionMode_DestinationOver, QColor(0, 0, 255)},
                          {QPainter::CompositionMode_Plus, QColor(255, 0, 255)},
                          {QPainter::CompositionMode_DestinationOut, QColor(0, 0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SolidPiece piece;
        piece.resize(20, 10);
        piece.setCompositionMode(c.mode);
        EXPECT_EQ(piece.compositionMode(), c.mode);
        const QColor pixel = renderOver(piece, Qt::blue).pixelColor(10, 5);
        EXPECT_EQ(pixel.rgba(), c.expected.rgba());
    }
}

TEST(SceneGraphicMeasure, SizeHintIsTheDesignSizeTimesTheRatioRounded)
{
    struct Case
    {
        QSizeF logical;
    };
    const Case cases[] = {{QSizeF(100.4, 50.5)}, {QSizeF(436, 396)}, {QSizeF(0.4, 0.5)}, {QSizeF(12.25, 7.75)}};
    for (const Case& c : cases) {
        SolidPiece piece(c.logical);
        const double r = piece.PixelRatio();
        const QSize expected(static_cast<int>(std::floor(c.logical.width() * r + 0.5)),
                             static_cast<int>(std::floor(c.logical.height() * r + 0.5)));
        EXPECT_EQ(piece.sizeHint(), expected) << c.logical.width() << "x" << c.logical.height();
    }
    SolidPiece piece(QSizeF(100.4, 50.5));
    if (piece.PixelRatio() == 1.0) {
        EXPECT_EQ(piece.sizeHint(), QSize(100, 51));
    }
}

TEST(SceneGraphicMeasure, ChangesRedrawAndThoseOfSizeRemeasure)
{
    struct Case
    {
        const char* what;
        std::function<void(SolidPiece&)> change;
        int sizeSignals;
        int artworkSignals;
        int paints;
    };
    const auto send = [](QEvent::Type type) {
        return [type](SolidPiece& piece) {
            QEvent event(type);
            QCoreApplication::sendEvent(&piece, &event);
        };
    };
    const Case cases[] = {
        {"language", send(QEvent::LanguageChange), 1, 1, 2},
        {"font", send(QEvent::FontChange), 1, 1, 2},
        {"pixel ratio", [](SolidPiece& piece) { piece.onPixelRatioChanged(); }, 1, 1, 2},
        {"theme", [](SolidPiece& piece) { piece.onThemeChanged(); }, 0, 1, 2},
        {"palette", send(QEvent::PaletteChange), 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SolidPiece piece(QSizeF(20, 10));
        piece.resize(20, 10);
        renderOver(piece);
        QSignalSpy sizes(&piece, &SceneGraphic::sigSizeHintChanged);
        QSignalSpy artwork(&piece, &SceneGraphic::sigArtworkChanged);
        piece.setLogicalSize(QSizeF(40, 10));
        c.change(piece);
        EXPECT_EQ(sizes.count(), c.sizeSignals);
        EXPECT_EQ(artwork.count(), c.artworkSignals);
        // The size hint always answers from the design size of the moment.
        EXPECT_EQ(piece.sizeHint().width(), qRound(40 * piece.PixelRatio()));
        renderOver(piece);
        EXPECT_EQ(piece.paints, c.paints);
    }
}

TEST(SceneGraphicFont, PixelSizeIsRoundedHalfUpAndNeverBelowOne)
{
    struct Case
    {
        double size;
        int pixels;
    };
    const Case cases[] = {{12.5, 13}, {12.49, 12}, {0.2, 1}, {-4.0, 1}, {1.5, 2}};
    SolidPiece piece;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QFont font = piece.sceneFont(c.size, QFont::DemiBold);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.weight(), QFont::DemiBold);
        EXPECT_EQ(font.family(), piece.font().family());
    }
}

TEST(SceneGraphicIcon, GlyphIsCentredInItsRectangleInItsColour)
{
    SolidPiece piece(QSizeF(60, 40));
    piece.glyph = QChar(0xE69C);
    piece.glyphRect = QRectF(30, 4, 28, 32);
    piece.colour = QColor(0, 128, 0);
    const double r = piece.PixelRatio();
    piece.resize(qRound(60 * r), qRound(40 * r));
    const QImage image = renderOver(piece);
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 0) {
                inked |= QRect(x, y, 1, 1);
                EXPECT_EQ(pixel.red(), 0);
            }
        }
    }
    ASSERT_FALSE(inked.isEmpty());
    const QRectF target(piece.glyphRect.topLeft() * r, piece.glyphRect.size() * r);
    EXPECT_TRUE(target.adjusted(-1, -1, 1, 1).contains(QRectF(inked)));
    EXPECT_NEAR(QRectF(inked).center().x(), target.center().x(), 1.5);
    EXPECT_NEAR(QRectF(inked).center().y(), target.center().y(), 1.5);
}

QPixmap solid(const QColor& colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return pixmap;
}

TEST(SceneCrossfadeBlend, SecondFrameCoversTheFirstByProgress)
{
    struct Case
    {
        double progress;
        QColor expected;
    };
    const Case cases[] = {{0.0, QColor(255, 0, 0)}, {0.5, QColor(127, 0, 128)}, {1.0, QColor(0, 0, 255)},
                          {0.25, QColor(191, 0, 64)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        SceneCrossfade fade;
        fade.resize(8, 8);
        fade.setFrames(solid(Qt::red), solid(Qt::blue));
        fade.setProgress(c.progress);
        const QColor pixel = renderOver(fade).pixelColor(4, 4);
        EXPECT_NEAR(pixel.red(), c.expected.red(), 2);
        EXPECT_NEAR(pixel.blue(), c.expected.blue(), 2);
        EXPECT_EQ(pixel.alpha(), 255);
    }
}

TEST(SceneCrossfadeBlend, StaysHiddenUntilShownAndClearDropsBothFrames)
{
    QWidget host;
    host.resize(8, 8);
    SceneCrossfade fade(&host);
    host.show();
    EXPECT_FALSE(fade.isVisible());
    EXPECT_FALSE(fade.hasFrames());
    EXPECT_TRUE(fade.testAttribute(Qt::WA_TransparentForMouseEvents));

    fade.setFrames(solid(Qt::red), QPixmap());
    EXPECT_FALSE(fade.hasFrames());
    fade.setFrames(solid(Qt::red), solid(Qt::blue));
    EXPECT_TRUE(fade.hasFrames());
    EXPECT_FALSE(fade.isVisible());

    // Progress is kept as given.
    fade.setProgress(1.7);
    EXPECT_DOUBLE_EQ(fade.progress(), 1.7);

    fade.show();
    fade.clear();
    EXPECT_FALSE(fade.hasFrames());
    EXPECT_FALSE(fade.isVisible());
    fade.resize(8, 8);
    EXPECT_EQ(renderOver(fade).pixelColor(4, 4).alpha(), 0);
}

TEST(SceneGraphicInput, PiecesLetTheMouseThrough)
{
    SolidPiece piece;
    EXPECT_TRUE(piece.testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace

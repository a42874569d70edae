// Tools that read what lies below them (mosaic, eraser, spotlight) drawn one after the other in
// the real program: it must live through the sequence and keep every annotation.
#include "VelmoX11Session.h"

#include <QColor>
#include <QSet>
#include <QTest>

namespace strokesequence {

using namespace shotx11;

using keysym::kControlL;
using keysym::kShiftL;
constexpr quint32 kMosaicKey = keysym::digit(7);
constexpr quint32 kEraserKey = keysym::digit(9);
constexpr quint32 kSpotlightKey = keysym::digit(0);

constexpr QPoint kSelFrom(100, 100);
constexpr QPoint kSelTo(700, 500);

QPoint inCopy(QPoint screen)
{
    return screen - kSelFrom;
}

// Distinct colours along a run of pixels: a mosaic of 5-pixel cells leaves a handful, the desktop
// picture one per pixel.
int distinctColours(const QImage& image, QPoint from, int length)
{
    QSet<QRgb> colours;
    for (int x = 0; x < length; ++x) {
        colours.insert(image.pixel(from + QPoint(x, 0)));
    }
    return colours.size();
}

bool darkened(QColor shown, QColor desktop)
{
    // The spotlight's default darkening keeps about 30 % of each channel.
    const auto near = [](int got, int original) { return qAbs(got - qRound(original * 0.3)) <= 2; };
    return near(shown.red(), desktop.red()) && near(shown.green(), desktop.green()) &&
           near(shown.blue(), desktop.blue());
}

class StrokeSequence : public ProgramOnOwnServer
{
};

TEST_F(StrokeSequence, MosaicThenEraserThenSpotlightKeepsTheProgramAndEveryAnnotation)
{
    const QImage desktop = desktopPicture(QSize(1920, 1080));
    setRootPicture(input.conn(), input.root(), desktop);
    // On the mosaic stroke's centre line; beside every annotation; inside the spotlight.
    const QPoint onMosaic(200, 323);
    const QPoint outside(150, 450);
    const QPoint inSpotlight(620, 200);
    struct Case
    {
        int undos;
        bool mosaic;
        bool spotlight;
    };
    // Two undos take the spotlight and the eraser: the mosaic stays only if the eraser was kept.
    const Case cases[] = {{0, true, true}, {2, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "undos " << c.undos);
        shotAndSelect(kSelFrom, kSelTo);
        chord(kShiftL, kMosaicKey);
        stroke(QPoint(120, 320), QPoint(400, 330));
        chord(kShiftL, kEraserKey);
        stroke(QPoint(500, 150), QPoint(550, 250));
        chord(kShiftL, kSpotlightKey);
        stroke(QPoint(450, 120), QPoint(650, 300));
        ASSERT_TRUE(velmo.running()) << qPrintable(velmo.log().right(3000));
        ASSERT_TRUE(fullScreenWindowMapped(input.conn(), input.root()));
        for (int i = 0; i < c.undos; ++i) {
            chord(kControlL, keysym::letter('z'));
        }
        const QImage copy = copyWithCtrlC();
        ASSERT_FALSE(copy.isNull());
        EXPECT_TRUE(overlayGone());

        const int colours = distinctColours(copy, inCopy(onMosaic), 40);
        if (c.mosaic) {
            EXPECT_LE(colours, 12) << "the mosaic stroke is gone";
        } else {
            EXPECT_GE(colours, 30) << "the mosaic stroke outlived its undo";
        }
        const QColor shown = copy.pixelColor(inCopy(outside));
        const QColor below = desktop.pixelColor(outside);
        if (c.spotlight) {
            EXPECT_TRUE(darkened(shown, below)) << qPrintable(shown.name()) << " over " << qPrintable(below.name());
        } else {
            EXPECT_EQ(shown, below);
        }
        EXPECT_EQ(copy.pixelColor(inCopy(inSpotlight)), desktop.pixelColor(inSpotlight));
    }
    EXPECT_TRUE(velmo.running());
}

} // namespace strokesequence

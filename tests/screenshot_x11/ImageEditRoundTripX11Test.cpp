// From the overlay to the image edit window and on to the clipboard in the real program: the
// overlay's Edit button (put on its bar by the user's settings) opens the selection with its
// annotation flattened in; a pencil stroke there is undone and redone; "Copy and close" leaves
// the picture for xclip.
#include "VelmoX11Session.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace shotx11;


// The bar area and order the feature-area dialog stores for a button put last on the bar.
constexpr int kOnTheBarLast = 256 | 90;
const QColor kTripRectangle(216, 74, 47);

class ImageEditRoundTrip : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        writeSettings(velmo.configDir(), {{"ScreenShot.ActBarFlag.ImageEdit", kOnTheBarLast}});
        ProgramOnOwnServer::SetUp();
    }
    // The image's rectangle on screen: the picture (black, with the red rectangle) is the dark area
    // around the window's centre, the view around it is light.
    static QRect pictureAround(const QImage& screen, QPoint c)
    {
        const auto dark = [&](int x, int y) {
            return screen.rect().contains(x, y) && brightnessOf(screen.pixel(x, y)) < 150;
        };
        if (!dark(c.x(), c.y())) {
            return {};
        }
        int top = c.y();
        while (dark(c.x(), top - 1)) {
            --top;
        }
        int bottom = c.y();
        while (dark(c.x(), bottom + 1)) {
            ++bottom;
        }
        const int row = top + 5;
        int left = c.x();
        while (dark(left - 1, row)) {
            --left;
        }
        int right = c.x();
        while (dark(right + 1, row)) {
            ++right;
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    static bool strokeAt(const QImage& image, QPoint p)
    {
        for (int dy = -4; dy <= 4; ++dy) {
            if (brightnessOf(image.pixel(p.x(), p.y() + dy)) > 60) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ImageEditRoundTrip, TheOverlaysEditButtonOpensTheSelectionWhoseStrokeIsUndoneRedoneAndCopied)
{
    setRootPicture(input.conn(), input.root(), QImage());
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    drag(QPoint(300, 300), QPoint(700, 700));
    settle();
    chord(keysym::kShiftL, keysym::digit(1));
    drag(QPoint(400, 420), QPoint(650, 600));
    settle();

    ASSERT_TRUE(clickButton(QStringLiteral("ScreenShotWindow"), QStringLiteral("Edit")));
    ASSERT_TRUE(overlayGone()) << qPrintable(velmo.log().right(3000));
    QStringList found;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            found = visibleWindows({QStringLiteral("--name"), QStringLiteral("^Image Edit")});
            return !found.isEmpty();
        },
        10000))
        << qPrintable(velmo.log().right(3000));
    const QRect window = windowGeometry(found.first());
    ASSERT_TRUE(window.isValid());
    settle(); // fitted on the first turn after it was shown

    const QImage shown = rootImage(input.conn(), input.root());
    const QRect picture = pictureAround(shown, window.center());
    ASSERT_TRUE(picture.isValid()) << "the selection is not in the window";
    const double scale = picture.width() / 401.0;
    EXPECT_NEAR(picture.height() / 401.0, scale, 0.02) << "the 401 x 401 selection keeps its shape";
    const auto onScreen = [&](QPointF inImage) { return picture.topLeft() + (inImage * scale).toPoint(); };
    // The annotation came along: the rectangle's left edge, 100 pixels into the selection.
    EXPECT_EQ(shown.pixelColor(onScreen(QPointF(101, 200))), kTripRectangle);

    // Space leaves dragging for the pencil; the stroke runs above the rectangle.
    input.moveTo(window.center());
    press(keysym::kSpace);
    stroke(onScreen(QPointF(30, 60)), onScreen(QPointF(370, 60)));
    const QPoint strokeMiddle = onScreen(QPointF(200, 60));
    EXPECT_TRUE(strokeAt(rootImage(input.conn(), input.root()), strokeMiddle)) << "drawn";
    chord(keysym::kControlL, keysym::letter('z'));
    EXPECT_FALSE(strokeAt(rootImage(input.conn(), input.root()), strokeMiddle)) << "undone with Ctrl+Z";
    chord(keysym::kControlL, keysym::letter('y'));
    EXPECT_TRUE(strokeAt(rootImage(input.conn(), input.root()), strokeMiddle)) << "redone with Ctrl+Y";

    const QImage copied = copyAndCloseImageEdit();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(401, 401));
    EXPECT_EQ(copied.pixelColor(101, 200), kTripRectangle);
    EXPECT_TRUE(strokeAt(copied, QPoint(200, 60))) << "the stroke is in the copy";
    EXPECT_FALSE(strokeAt(copied, QPoint(200, 20))) << "and only where it was drawn";
}

} // namespace

// Pins made from the overlay in the real program: the shape tools draw whole shapes on a pin, and
// pinning an area that is already pinned ends the overlay while the pin that holds it answers.
#include "VelmoX11Session.h"

#include "support/X11WindowTools.h"

#include <QColor>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

using namespace shotx11;

// The pin covers the selected area: (600, 100)-(1000, 400) on a plain grey desktop.
const QRect kArea(QPoint(600, 100), QPoint(999, 399));

bool reddish(const QColor& c)
{
    return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

// Red pixels within `radius` of a point of the screen.
bool redNear(const QImage& screen, QPoint at, int radius = 3)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (screen.rect().contains(p) && reddish(screen.pixelColor(p))) {
                return true;
            }
        }
    }
    return false;
}

class PinFromOverlay : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ProgramOnOwnServer::SetUp();
        QImage grey(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        setRootPicture(input.conn(), input.root(), grey);
    }
    void TearDown() override { setRootPicture(input.conn(), input.root(), QImage()); }

    // The program's windows on screen but for its helpers (the 1x1 window, the full-screen one).
    QList<QRect> shownWindows()
    {
        QList<QRect> rects;
        for (const QRect& r : velmo::test::viewableWindowsOfProcess(velmo.pid())) {
            const bool helper = r.width() <= 1 || r.height() <= 1 || (r.width() >= 1920 && r.height() >= 1080);
            if (!helper && !rects.contains(r)) {
                rects << r;
            }
        }
        return rects;
    }
    // The pin once the window manager has placed it: a window holding the selected area.
    QRect waitForPin()
    {
        return velmo::test::waitForStillPlace(
            [this] {
                for (const QRect& r : shownWindows()) {
                    if (r.contains(kArea)) {
                        return r;
                    }
                }
                return QRect();
            },
            300, 15000);
    }
    // The overlay in pin mode with the area dragged out: the pin comes of the selection.
    void pinTheArea()
    {
        openOverlay(QStringLiteral("Pin"), QPoint(20, 20));
        drag(kArea.topLeft(), kArea.bottomRight());
    }
};

// A slow drag with the shape tool (Shift+1) or the broken line (Shift+2) leaves the whole shape on
// the pin, as it does in the overlay, not a dot where the button was let go.
TEST_F(PinFromOverlay, ShapesAreDrawnWholeOnAPin)
{
    pinTheArea();
    const QRect pin = waitForPin();
    ASSERT_TRUE(pin.isValid()) << qPrintable(velmo.log().right(3000));
    // Each shape in a place of its own on the one pin, with points on its outline and points it
    // leaves clear.
    const struct
    {
        const char* name;
        int digit;
        QPoint from;
        QPoint to;
        QList<QPoint> on;
        QList<QPoint> off;
    } cases[] = {
        {"rectangle", 1, {740, 130}, {900, 260},
         {{820, 130}, {740, 195}, {900, 195}, {820, 260}, {740, 130}, {900, 260}}, {{820, 195}}},
        {"broken line", 2, {640, 290}, {960, 390}, {{640, 290}, {800, 340}, {960, 390}}, {{640, 390}, {960, 290}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint onPin = pin.topLeft() + QPoint(30, 30);
        click(onPin);
        // The click gives the pin the keyboard (through the window manager); Space opens the mark
        // bar beside the pin.
        ASSERT_TRUE(velmo.shown()
                        .waitWindow([&](const velmo::test::ShownWindow& w) {
                            return w.active && w.exposed && w.rect.contains(onPin);
                        })
                        .has_value())
            << qPrintable(velmo.shown().lastTree());
        sendKey(keysym::kSpace);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows().size() == 2; }, 10000)) << "no mark bar";
        chord(keysym::kShiftL, keysym::digit(c.digit));
        stroke(c.from, c.to);
        // Space again puts the marks down: the bar goes, and the shape shows without its handles.
        sendKey(keysym::kSpace);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows().size() == 1; }, 10000)) << "the bar stays";
        QImage screen;
        const bool drawn = QTest::qWaitFor(
            [&] {
                screen = rootImage(input.conn(), input.root());
                return std::all_of(c.on.begin(), c.on.end(), [&](QPoint p) { return redNear(screen, p); });
            },
            5000);
        EXPECT_TRUE(drawn) << "the outline is missing";
        for (const QPoint& p : c.off) {
            EXPECT_FALSE(redNear(screen, p, 8)) << "painted at " << p.x() << "," << p.y();
        }
    }
}

// The area pinned a second time: the pin that holds it answers (it shakes, by default) and the
// overlay ends, as after any pin, instead of staying open with a failure.
TEST_F(PinFromOverlay, PinningAnAreaAgainEndsTheOverlay)
{
    setRootPicture(input.conn(), input.root(), desktopPicture(rootSize(input.conn(), input.root())));
    pinTheArea();
    const QRect pin = waitForPin();
    ASSERT_TRUE(pin.isValid()) << qPrintable(velmo.log().right(3000));
    ASSERT_TRUE(overlayGone());
    pinTheArea();
    EXPECT_TRUE(overlayGone()) << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindows() == QList<QRect>{pin}; }, 10000))
        << "one pin, in its place, and nothing else";
}

} // namespace

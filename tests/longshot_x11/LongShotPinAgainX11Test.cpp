// A long screenshot pinned (Ctrl+T) in the real program when an open pin already holds the same
// picture: the pin answers and the long-shot window ends, as after any pin.
#include "LongShotX11Support.h"
#include "VelmoX11Session.h"

#include "support/X11WindowTools.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace {

// The same picture shows at two places of the desktop, far apart, so that the first pin never
// covers the second place.
const QRect kFirst(100, 100, 400, 300);
const QRect kSecond(1300, 650, 400, 300);

QImage twoCopiesOfOnePicture(QSize screen)
{
    QImage picture(kFirst.size(), QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            line[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
    }
    QImage desktop(screen, QImage::Format_RGB32);
    desktop.fill(QColor(90, 90, 90));
    QPainter painter(&desktop);
    painter.drawImage(kFirst.topLeft(), picture);
    painter.drawImage(kSecond.topLeft(), picture);
    return desktop;
}

class LongShotPinAgain : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shotx11::useOwnXServer(); }
    void SetUp() override
    {
        ASSERT_TRUE(input.isOpen());
        ASSERT_TRUE(velmo.ok());
        // 1: the capture starts as the window opens.
        ASSERT_TRUE(longshotx11::writeSetting(
            velmo.configDir(), QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), 1));
        shotx11::setRootPicture(input.conn(), input.root(),
                                twoCopiesOfOnePicture(shotx11::rootSize(input.conn(), input.root())));
        ASSERT_TRUE(velmo.start());
        before = shown();
    }
    void TearDown() override { shotx11::setRootPicture(input.conn(), input.root(), QImage()); }

    QSet<QString> shown() const
    {
        QSet<QString> places;
        for (const QRect& r : velmo::test::viewableWindowsOfProcess(velmo.pid())) {
            places.insert(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        }
        return places;
    }
    // Opens the long shot on the area, waits for its first frame and pins it with Ctrl+T; the
    // windows the long shot showed.
    QSet<QString> pinLongShot(const QRect& area)
    {
        const QSet<QString> earlier = shown();
        const int logBefore = velmo.log().size();
        input.moveTo(area.center());
        input.sync();
        velmo.script(QStringLiteral("velmo.openLongScreenShot(%1, %2, %3, %4)")
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height()));
        EXPECT_TRUE(longshotx11::waitForFirstFrame([this] { return velmo.log(); }, logBefore, 60000))
            << qPrintable(velmo.log().right(3000));
        const QSet<QString> longShot = shown() - earlier;
        EXPECT_FALSE(longShot.isEmpty());
        longshotx11::chord(input, {XK_Control_L, XK_t});
        return longShot;
    }
    bool gone(const QSet<QString>& windows)
    {
        return QTest::qWaitFor([&] { return !shown().intersects(windows); }, 30000);
    }

    XTestInput input;
    shotx11::VelmoUnderTest velmo;
    QSet<QString> before;
};

TEST_F(LongShotPinAgain, PinningWhatIsPinnedEndsTheLongShot)
{
    const QSet<QString> first = pinLongShot(kFirst);
    ASSERT_TRUE(gone(first)) << qPrintable(velmo.log().right(3000));
    QSet<QString> pins;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pins = shown() - before).size() == 1; }, 15000));
    const QSet<QString> second = pinLongShot(kSecond);
    EXPECT_TRUE(gone(second)) << "the long shot stays open; " << qPrintable(velmo.log().right(3000));
    // The first pin shakes where it stands, and no other comes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() - before == pins; }, 10000))
        << qPrintable(QStringList((shown() - before).values()).join(QLatin1Char(' ')));
}

} // namespace

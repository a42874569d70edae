// A live region of xmessage's window pinned under openbox: the source is parked at the desktop
// edge without a task-bar entry and put back when the pin closes; turning, converting, the
// source closing and a start after a killed run.
#include "PinTestSupport.h"

#include "base/seams/ShotHandoffSeam.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "pins/kinds/winroi/ParkedWindowJournal.h"
#include "pins/kinds/winroi/PinWindowRoiMap.h"
#include "pins/kinds/winroi/PinWindowWinRoi.h"
#include "pins/kinds/winroi/SourceWindowVisibilityGuard.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace winroi_x11_test {

QRect xwininfoGeometry(quint64 window)
{
    return velmo::test::xwininfoGeometry(QString::number(window));
}

bool skipsTaskbar(quint64 window)
{
    return velmo::test::xpropHasWmState(QString::number(window), QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"));
}

class WindowRegionPinX11 : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        mXmessage.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-geometry"), QStringLiteral("400x200+100+100"), QStringLiteral("hello")});
        ASSERT_TRUE(mXmessage.waitForStarted(5000));
        // Only a machine where nothing gets drawn at all takes this long.
        constexpr int kShownMs = 60000;
        // Its window once the window manager has taken it on and shows it.
        const bool shown = QTest::qWaitFor(
            [&]() {
                mWindow = velmo::test::managedViewableWindowOfClass(QStringLiteral("Xmessage"));
                return mWindow != 0 || mXmessage.state() == QProcess::NotRunning;
            },
            kShownMs);
        ASSERT_TRUE(shown && mWindow != 0) << (mXmessage.state() == QProcess::NotRunning ? "xmessage ended: " : "no window: ")
                               << mXmessage.readAllStandardError().toStdString();
        // Drawn where it stands before the test looks at it: its light background shows.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]() {
                mBefore = xwininfoGeometry(mWindow);
                return mBefore.size() == QSize(400, 200) && lightShare(velmo::test::rootArea(mBefore), 100) > 0.5;
            },
            kShownMs))
            << mBefore.width() << "x" << mBefore.height();
    }
    void TearDown() override
    {
        if (mXmessage.state() != QProcess::NotRunning) {
            mXmessage.kill();
            mXmessage.waitForFinished(3000);
        }
        PinFixture::TearDown();
    }
    PinWindowWinRoi* pinTheWindow()
    {
        const int before = route()->pins().size();
        // The whole client area of xmessage: the pin takes the window inset by three pixels.
        if (!ShotHandoffSeam::current().pinWindowRegion(QRect(mBefore.x() + 20, mBefore.y() + 20, 300, 150))) {
            return nullptr;
        }
        return route()->pins().size() > before ? qobject_cast<PinWindowWinRoi*>(route()->pins().last()) : nullptr;
    }
    bool parked()
    {
        const QRect now = xwininfoGeometry(mWindow);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return now.x() >= screen.right() - 40;
    }

    QProcess mXmessage;
    quint64 mWindow = 0;
    QRect mBefore;
};

TEST_F(WindowRegionPinX11, PinMirrorsTheRegionParksTheSourceAndClosingPutsItBack)
{
    PinWindowWinRoi* pin = pinTheWindow();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->srcGeometry().size(), QSize(300, 150));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000)) << xwininfoGeometry(mWindow).x();
    EXPECT_TRUE(skipsTaskbar(mWindow));
    // The live picture is xmessage's light background, not the black behind it.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !pin->mirrorItem()->pixmap().isNull(); }, 15000));
    const QImage shown = pin->mirrorItem()->pixmap().toImage();
    EXPECT_GT(qGray(shown.pixel(shown.width() - 5, shown.height() - 5)), 100);
    // Nothing is stored for it.
    EXPECT_EQ(countRows(QStringLiteral("1=1")), 0);

    pin->closePinNoConfirm();
    delete pin;
    EXPECT_TRUE(QTest::qWaitFor([&]() { return xwininfoGeometry(mWindow) == mBefore; }, 15000))
        << xwininfoGeometry(mWindow).x() << xwininfoGeometry(mWindow).y();
    EXPECT_FALSE(skipsTaskbar(mWindow));
}

TEST_F(WindowRegionPinX11, TurningSwapsTheSidesAndConvertingMakesAnImagePin)
{
    PinWindowWinRoi* pin = pinTheWindow();
    ASSERT_NE(pin, nullptr);
    QPointer<PinWindowWinRoi> live(pin);
    // The window manager moves the source aside in its own time.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000)) << xwininfoGeometry(mWindow).x();
    pin->rotateToRight();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pin->srcGeometry().size() == QSize(150, 300); }, 15000))
        << pin->srcGeometry().width() << "x" << pin->srcGeometry().height();
    EXPECT_TRUE(pin->isRotatedCaptureRunning());
    EXPECT_TRUE(parked()) << "the source stays parked while the pin is turned";
    pin->resetRotation();
    EXPECT_EQ(pin->srcGeometry().size(), QSize(300, 150));

    pin->convertToImagePin();
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !live || !live->isVisible(); }, 15000));
    EXPECT_EQ(countRows(QStringLiteral("type = 'Image'")), 1);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return xwininfoGeometry(mWindow) == mBefore; }, 15000));
}

TEST_F(WindowRegionPinX11, KillingTheSourceShowsTheClosedMessage)
{
    PinWindowWinRoi* pin = pinTheWindow();
    ASSERT_NE(pin, nullptr);
    mXmessage.kill();
    mXmessage.waitForFinished(3000);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return pin->isSourceClosed(); }, 15000));
    EXPECT_TRUE(pin->messageItem()->isVisible());
    EXPECT_FALSE(QFile::exists(ParkedWindowJournal::filePath()));
}

TEST_F(WindowRegionPinX11, StartAfterAKilledRunPutsTheParkedWindowBack)
{
    // A run that parked the window and never restored it.
    auto* lost = new SourceWindowVisibilityGuard(mWindow);
    ASSERT_TRUE(lost->hide());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000));
    ASSERT_TRUE(QFile::exists(ParkedWindowJournal::filePath()));

    EXPECT_EQ(ParkedWindowJournal::restoreRecordedWindows(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return xwininfoGeometry(mWindow) == mBefore; }, 15000))
        << xwininfoGeometry(mWindow).x();
    EXPECT_FALSE(skipsTaskbar(mWindow));
    EXPECT_FALSE(QFile::exists(ParkedWindowJournal::filePath()));
    delete lost;
}

// A window of this process whose colour the test sets.
class ColourWindow : public QWidget
{
public:
    QColor colour = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

TEST_F(WindowRegionPinX11, MirrorFollowsEveryChangeOfTheSource)
{
    ColourWindow source;
    source.setGeometry(700, 500, 300, 200);
    source.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));
    // A loaded window manager may still be placing the window; the region must be taken where
    // the window finally stands.
    QPoint placed = source.mapToGlobal(QPoint());
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            QTest::qWait(300);
            const QPoint now = source.mapToGlobal(QPoint());
            const bool still = now == placed;
            placed = now;
            return still;
        },
        15000));
    const QRect onScreen(source.mapToGlobal(QPoint(50, 50)), QSize(100, 60));
    QWidget dest;
    dest.resize(100, 60);
    PinWindowRoiMap map(onScreen, nullptr, &dest);
    ASSERT_TRUE(map.isValid());
    ASSERT_TRUE(map.start());
    for (const QColor& c : {QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        source.colour = c;
        source.update();
        EXPECT_TRUE(QTest::qWaitFor(
            [&]() {
                const QImage frame = map.currentFrame();
                return !frame.isNull() && frame.pixelColor(50, 30).rgb() == c.rgb();
            },
            15000))
            << qPrintable(c.name()) << " mirrored, "
            << qPrintable(map.captureRoiImage(true).toImage().pixelColor(50, 30).name()) << " on the window";
    }
    map.stop();
}

} // namespace winroi_x11_test

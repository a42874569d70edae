// The window-region pin in the real program under openbox: xmessage under the pointer pinned
// by script, parked at the desktop's edge without a task-bar entry, never stored, turned by
// key 1, converted by key P (which puts the source back), and a program killed with a source
// parked puts it back at its next start; pinned from the overlay with Alt+W, it mirrors the
// window the overlay showed under it, also when another pin lies over that window's middle.
#include "VelmoX11Session.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <X11/keysym.h>

#include <gtest/gtest.h>

using namespace shotx11;

namespace {

QString runTool(const QString& program, const QStringList& args)
{
    return velmo::test::runChild(program, args).out;
}

QRect windowGeometry(const QString& window)
{
    return velmo::test::xwininfoGeometry(window);
}

bool skipsTaskbar(const QString& window)
{
    return velmo::test::xpropHasWmState(window, QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"));
}

class WindowRegionPinProgram : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ProgramOnOwnServer::SetUp();
        mXmessage.start(
            QStringLiteral("xmessage"),
            {QStringLiteral("-geometry"), QStringLiteral("400x200+100+100"), QStringLiteral("hello")});
        ASSERT_TRUE(mXmessage.waitForStarted(5000));
        mWindow = runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                                      QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--class"), QStringLiteral("Xmessage")})
                      .trimmed()
                      .split(QLatin1Char('\n'))
                      .last();
        ASSERT_FALSE(mWindow.isEmpty());
        // Where the window manager has put it.
        mBefore = velmo::test::waitForStillPlace([&] { return windowGeometry(mWindow); }, 200, 15000);
        ASSERT_EQ(mBefore.size(), QSize(400, 200));
    }
    void TearDown() override
    {
        mXmessage.kill();
        mXmessage.waitForFinished(3000);
    }
    void pinWindowUnderPointer()
    {
        input.moveTo(mBefore.center());
        input.sync();
        velmo.script(QStringLiteral(
            "velmo.directScreenShotSpRect(JuxConst.SpRectWindowUnderMouse, ShotAction.WinRoi)"));
    }
    bool parked() { return windowGeometry(mWindow).x() >= 1920 - 40; }
    int rows(const QString& where)
    {
        const QString db = velmo.programDir() + QStringLiteral("/Data/PinWindowd.sqlite");
        // A wait for the program's lock, should it be writing as the rows are counted.
        return runTool(QStringLiteral("sqlite3"),
                       {QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"), db,
                        QStringLiteral("select count(*) from PinItem where ") + where})
            .trimmed()
            .toInt();
    }
    QStringList pinFiles()
    {
        return QDir(velmo.programDir() + QStringLiteral("/Data"))
            .entryList({QStringLiteral("*.meta")}, QDir::Files);
    }
    void tap(quint32 keysym)
    {
        input.key(keysym, true);
        input.key(keysym, false);
        input.sync();
    }
    QString activeWindow()
    {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
    }
    // The live pin: the active window where the source was; empty when none comes.
    QString livePin()
    {
        QString pin;
        const bool found = QTest::qWaitFor(
            [&]() {
                pin = activeWindow();
                return !pin.isEmpty() && pin != mWindow && windowGeometry(pin).intersects(mBefore);
            },
            5000);
        return found ? pin : QString();
    }

    QProcess mXmessage;
    QString mWindow;
    QRect mBefore;
};

TEST_F(WindowRegionPinProgram, LivePinParksTheSourceTurnsConvertsAndACrashedRunPutsItBack)
{
    pinWindowUnderPointer();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000))
        << windowGeometry(mWindow).x() << qPrintable(velmo.log().right(3000));
    // The place and the taskbar state are two requests to the window manager, handled in turn.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return skipsTaskbar(mWindow); }, 5000));
    EXPECT_EQ(rows(QStringLiteral("1=1")), 0);
    EXPECT_TRUE(pinFiles().isEmpty());

    // The live pin is the active window where the source was; key 1 turns it.
    const QString pin = livePin();
    ASSERT_FALSE(pin.isEmpty());
    const QRect upright = windowGeometry(pin);
    input.moveTo(upright.center());
    tap(XK_1);
    EXPECT_TRUE(
        QTest::qWaitFor([&]() { return windowGeometry(pin).size() == upright.size().transposed(); }, 5000))
        << windowGeometry(pin).width() << "x" << windowGeometry(pin).height();

    // Key P makes an image pin, closes the live one and so puts the source back.
    tap(XK_p);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return rows(QStringLiteral("type = 'Image'")) == 1; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return windowGeometry(mWindow) == mBefore; }, 5000))
        << windowGeometry(mWindow).x() << "," << windowGeometry(mWindow).y();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !skipsTaskbar(mWindow); }, 5000));

    // Parked again (moved from under the image pin first), then the program is killed: the
    // next start puts the window back.
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), mWindow, QStringLiteral("900"), QStringLiteral("500")});
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return windowGeometry(mWindow).topLeft() != mBefore.topLeft(); }, 5000));
    mBefore = velmo::test::waitForStillPlace([&] { return windowGeometry(mWindow); }, 200, 15000);
    pinWindowUnderPointer();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000));
    velmo.kill();
    input.sync();
    EXPECT_TRUE(parked());
    ASSERT_TRUE(velmo.start());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return windowGeometry(mWindow) == mBefore; }, 10000))
        << windowGeometry(mWindow).x() << "," << windowGeometry(mWindow).y();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !skipsTaskbar(mWindow); }, 5000));
    EXPECT_FALSE(QFile::exists(velmo.programDir() + QStringLiteral("/Data/ParkedWindows.json")));
}

// The share of the rectangle's pixels that are light (xmessage's background) and of those that
// are red (the closed-source message drawn on black).
struct PinLook
{
    double light = 0;
    double red = 0;
};

PinLook lookOf(const QImage& screen, const QRect& area)
{
    PinLook look;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb c = screen.pixel(x, y);
            look.light += brightnessOf(c) > 180 ? 1 : 0;
            look.red += (qRed(c) > 150 && qGreen(c) < 120 && qBlue(c) < 120) ? 1 : 0;
            ++count;
        }
    }
    if (count > 0) {
        look.light /= count;
        look.red /= count;
    }
    return look;
}

TEST_F(WindowRegionPinProgram, PinnedFromTheOverlayItMirrorsTheWindowTheOverlayShowed)
{
    openOverlay(QStringLiteral("Edit"), mBefore.center());
    // A click on the window the overlay finds under the pointer selects it; Alt+W pins it live.
    click(mBefore.center());
    sendChord(keysym::kAltL, keysym::letter('w'));
    // The source is xmessage, not the overlay in front of it: xmessage is parked.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000))
        << windowGeometry(mWindow).x() << qPrintable(velmo.log().right(3000));
    ASSERT_TRUE(overlayGone());
    // The live pin as the program has it; its place is read again on each look, as the window
    // manager may still move it once shown.
    const auto isPin = [](const velmo::test::ShownWindow& w) {
        return w.className == QLatin1String("PinWindowWinRoi");
    };
    ASSERT_TRUE(velmo.shown().waitWindow(isPin).has_value()) << qPrintable(velmo.shown().lastTree());
    // The pin shows xmessage's light face, not the closed-source message on black.
    PinLook look;
    QRect inside;
    QImage screen;
    const bool light = QTest::qWaitFor(
        [&]() {
            const std::optional<velmo::test::ShownWindow> pin = velmo.shown().waitWindow(isPin, 2000);
            if (!pin) {
                return false;
            }
            inside = pin->rect.adjusted(12, 12, -12, -12);
            screen = rootImage(input.conn(), input.root());
            look = lookOf(screen, inside);
            return look.light > 0.8 && look.red < 0.01;
        },
        10000);
    if (!light) {
        const QString folder = velmo::test::TestEnvironment::binDir() + QStringLiteral("/../test-pictures");
        QDir().mkpath(folder);
        screen.save(folder + QStringLiteral("/window-region-pin-unlike-its-source.png"));
    }
    EXPECT_TRUE(light) << "light " << look.light << ", red " << look.red << " in " << inside.x() << ","
                       << inside.y() << " " << inside.width() << "x" << inside.height() << "\n"
                       << qPrintable(velmo.shown().lastTree()) << qPrintable(velmo.log().right(6000));
}

// A window-region pin of xmessage; another program's window behind it, its middle under the pin.
// Picked at a free part of it in the overlay (Tab: window level), Alt+W pins that window: it is
// parked, the first pin stays as it was.
TEST_F(WindowRegionPinProgram, TheNewPinMirrorsThePickedWindowNotThePinOverItsMiddle)
{
    pinWindowUnderPointer();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return parked(); }, 15000)) << qPrintable(velmo.log().right(3000));
    const QString firstPin = livePin();
    ASSERT_FALSE(firstPin.isEmpty());
    const QRect pinPlace =
        velmo::test::waitForStillPlace([&] { return windowGeometry(firstPin); }, 200, 15000);

    QProcess behind;
    behind.start(QStringLiteral("xmessage"),
                 {QStringLiteral("-geometry"), QStringLiteral("640x360+0+40"), QStringLiteral("-bg"),
                  QStringLiteral("magenta"), QStringLiteral("-name"), QStringLiteral("behind"),
                  QStringLiteral("behind")});
    ASSERT_TRUE(behind.waitForStarted(5000));
    const QString behindId =
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("^behind$")})
            .trimmed()
            .split(QLatin1Char('\n'))
            .last();
    ASSERT_FALSE(behindId.isEmpty());
    const QRect behindPlace =
        velmo::test::waitForStillPlace([&] { return windowGeometry(behindId); }, 200, 15000);
    ASSERT_TRUE(pinPlace.contains(behindPlace.center())) << "the pin lies over the window's middle";
    const auto isMagenta = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) > 200; };
    // The pin stays above the window that came after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return !isMagenta(rootImage(input.conn(), input.root()).pixel(behindPlace.center())); },
        5000));
    const QPoint free(behindPlace.right() - 40, behindPlace.bottom() - 30);
    ASSERT_FALSE(pinPlace.contains(free));

    openOverlay(QStringLiteral("Edit"), free);
    constexpr quint32 kTab = 0xff09;
    input.key(kTab, true);
    input.key(kTab, false);
    input.sync();
    click(free);
    sendChord(keysym::kAltL, keysym::letter('w'));
    // Parked: all but a sliver off the screen.
    const auto behindParked = [&]() {
        return QRect(0, 0, 1920, 1080).intersected(windowGeometry(behindId)).width() < 100;
    };
    ASSERT_TRUE(QTest::qWaitFor(behindParked, 15000))
        << "the picked window is not the new pin's source: " << windowGeometry(behindId).x()
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(windowGeometry(firstPin), pinPlace) << "the first pin was taken for the source";
    EXPECT_TRUE(parked()) << "the first pin's source stays parked";
    behind.kill();
    behind.waitForFinished(3000);
}

} // namespace

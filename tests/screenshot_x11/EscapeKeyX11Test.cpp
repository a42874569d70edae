// Escape in the real program acts where it is pressed: in a pin's context menu and in the save
// window's format list it closes only that popup, the save window asks before it throws a shot
// away, and the key's release never reaches a pin that did not see its press. Keys go in through
// XTest; the format list is found by its accessible name (the entry it shows), the pin's menu and the
// questions by the windows the server shows.
#include "VelmoX11Session.h"

#include "support/AccessibleWidgets.h"
#include "support/X11Stacking.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

using namespace shotx11;
using velmo::test::ManagedWindow;

class EscapeKey : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(widgets.ok()) << widgets.error().toStdString();
        velmo.environment() = widgets.environment(velmo.environment());
        ProgramOnOwnServer::SetUp();
    }

    // A picture pinned by the command API; the pin's window, 0 when none came.
    quint32 pinPicture()
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(60, 160, 90));
        const QString path = QDir(velmo.programDir()).filePath(QStringLiteral("pinned.png"));
        EXPECT_TRUE(picture.save(path));
        velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(path));
        ManagedWindow pin;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const ManagedWindow& w : velmo::test::managedWindowsBottomToTop()) {
                    if (w.viewable && w.pid == velmo.pid() && w.geometry.width() >= 400 &&
                        w.geometry.width() < 600 && w.geometry.height() >= 300) {
                        pin = w;
                    }
                }
                return pin.id != 0;
            },
            15000);
        mPin = pin.geometry;
        return shown ? pin.id : 0u;
    }
    bool pinShown() const
    {
        for (const ManagedWindow& w : velmo::test::managedWindowsBottomToTop()) {
            if (w.viewable && w.pid == velmo.pid() && w.geometry == mPin) {
                return true;
            }
        }
        return false;
    }
    // The program's shown windows that are no managed window: menus and drop-down lists.
    QStringList popups()
    {
        QStringList managed;
        for (const ManagedWindow& w : velmo::test::managedWindowsBottomToTop()) {
            managed << QString::number(w.id);
        }
        QStringList found;
        for (const QString& id : visibleWindows({QStringLiteral("--class"), QStringLiteral("Velmo")})) {
            if (!managed.contains(id) && windowGeometry(id).width() > 20) {
                found << id;
            }
        }
        return found;
    }
    bool popupShown(int timeoutMs)
    {
        return QTest::qWaitFor([&] { return !popups().isEmpty(); }, timeoutMs);
    }
    bool popupGone(int timeoutMs)
    {
        return QTest::qWaitFor([&] { return popups().isEmpty(); }, timeoutMs);
    }
    void rightClick(QPoint at)
    {
        input.moveTo(at);
        input.sync();
        input.button(3, true);
        input.button(3, false);
        input.sync();
    }
    bool saveWindowShown()
    {
        return !visibleWindows({QStringLiteral("--name"), QStringLiteral("^Save Image$")}).isEmpty();
    }
    // A shown modal question; id 0 when there is none.
    static ManagedWindow question()
    {
        for (const ManagedWindow& w : velmo::test::managedWindowsBottomToTop()) {
            if (w.viewable && w.modal) {
                return w;
            }
        }
        return {};
    }

    velmo::test::AccessibleWidgets widgets;
    QRect mPin;
};

TEST_F(EscapeKey, InAPinsMenuItClosesOnlyTheMenu)
{
    const quint32 pin = pinPicture();
    ASSERT_NE(pin, 0u) << qPrintable(velmo.log().right(3000));
    const QPoint inside = mPin.center();
    // The pin has the keyboard, as one just pinned or clicked has.
    click(inside);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed() ==
                   QString::number(pin);
        },
        10000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Where a question stood open, a right click on the pin would open no menu.
        rightClick(inside);
        ASSERT_TRUE(popupShown(10000)) << qPrintable(velmo.log().right(3000));
        sendKey(keysym::kEscape);
        ASSERT_TRUE(popupGone(10000));
    }
    // The menu opened again after the first Escape: nothing else took that key.
    EXPECT_EQ(question().id, 0u);
    EXPECT_TRUE(pinShown());
}

TEST_F(EscapeKey, InTheFormatListItClosesOnlyTheList)
{
    const QString save = openSaveWindow(QPoint(1300, 700), QPoint(1700, 1000));
    ASSERT_FALSE(save.isEmpty()) << qPrintable(velmo.log().right(3000));
    QRect list;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // A drop-down list is named by the entry it shows.
            list = widgets.find(velmo.pid(), QStringLiteral(".PNG"));
            return !list.isEmpty();
        },
        15000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Where the save window had gone, the list would not open again.
        click(list.center());
        ASSERT_TRUE(popupShown(10000))
            << list.x() << "," << list.y() << " " << list.width() << "x" << list.height();
        sendKey(keysym::kEscape);
        ASSERT_TRUE(popupGone(10000));
    }
    EXPECT_TRUE(saveWindowShown());
    EXPECT_EQ(question().id, 0u);
}

TEST_F(EscapeKey, TheSaveWindowAsksItselfAndAPinBesideItHearsNothing)
{
    ASSERT_NE(pinPicture(), 0u) << qPrintable(velmo.log().right(3000));
    const QString save = openSaveWindow(QPoint(1300, 700), QPoint(1700, 1000));
    ASSERT_FALSE(save.isEmpty()) << qPrintable(velmo.log().right(3000));
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), save});
    sendKey(keysym::kEscape);
    // The shot exists only in the save window: it asks before the shot is gone.
    ManagedWindow asked;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            asked = question();
            return asked.id != 0;
        },
        10000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(QString::number(asked.transientFor), save)
        << "the question is the save window's, not the pin's";
    // Yes: the window closes; its key's release is no Escape for the pin. The key goes to the
    // question once it has the keyboard: shown is not yet focused, and on a busy machine the
    // window manager hands it the focus later.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            run(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(asked.id)});
            return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed() ==
                   QString::number(asked.id);
        },
        30000));
    settle();
    sendKey(keysym::kReturn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saveWindowShown(); }, 30000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(question().id, 0u);
    EXPECT_TRUE(pinShown());
}

} // namespace

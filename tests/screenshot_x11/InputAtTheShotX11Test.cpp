// What a user types and clicks the moment the screenshot hotkey has shown the frozen screen, before
// the overlay's own window could take it: it belongs to the overlay, in the order it came, and
// none of it reaches the window that had the keyboard, the one under the pointer, or the window
// manager's desktop menu. The program test holds the still's read (the program's read gate) until
// its input has gone out, so the overlay cannot be ready before it: the gap is certain.
#include "VelmoX11Session.h"
#include "support/WindowManagerSession.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

using namespace shotx11;

namespace {

// Another program's window that had the keyboard and lies under the pointer: it counts every key
// and button event the server gives it.
class RecordingWindow
{
public:
    explicit RecordingWindow(const QRect& place)
    {
        int screen = 0;
        mConn = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(mConn)) {
            return;
        }
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(mConn)).data;
        mWindow = xcb_generate_id(mConn);
        const uint32_t values[] = {s->white_pixel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                                       XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                                       XCB_EVENT_MASK_FOCUS_CHANGE};
        xcb_create_window(mConn, XCB_COPY_FROM_PARENT, mWindow, s->root, int16_t(place.x()), int16_t(place.y()),
                          uint16_t(place.width()), uint16_t(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        static const char name[] = "Input recorder";
        xcb_change_property(mConn, XCB_PROP_MODE_REPLACE, mWindow, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            sizeof(name) - 1, name);
        xcb_map_window(mConn, mWindow);
        xcb_flush(mConn);
    }
    ~RecordingWindow() { xcb_disconnect(mConn); }

    // Viewable and holding the keyboard (a window manager maps it in its own time).
    bool takeKeyboard()
    {
        return QTest::qWaitFor(
            [this] {
                auto attrs = reply(xcb_get_window_attributes_reply(
                    mConn, xcb_get_window_attributes(mConn, mWindow), nullptr));
                if (!attrs || attrs->map_state != XCB_MAP_STATE_VIEWABLE) {
                    return false;
                }
                xcb_set_input_focus(mConn, XCB_INPUT_FOCUS_PARENT, mWindow, XCB_CURRENT_TIME);
                auto focus = reply(xcb_get_input_focus_reply(mConn, xcb_get_input_focus(mConn), nullptr));
                return focus && focus->focus == mWindow;
            },
            15000);
    }
    // The key and button events it was given so far.
    int inputSeen()
    {
        std::free(xcb_get_input_focus_reply(mConn, xcb_get_input_focus(mConn), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(mConn)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE || type == XCB_BUTTON_PRESS ||
                type == XCB_BUTTON_RELEASE) {
                ++mInput;
            }
            std::free(event);
        }
        return mInput;
    }

private:
    template <class T> static std::unique_ptr<T, decltype(&std::free)> reply(T* p) { return {p, &std::free}; }

    xcb_connection_t* mConn = nullptr;
    xcb_window_t mWindow = 0;
    int mInput = 0;
};

xcb_atom_t internAtom(xcb_connection_t* conn, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// A desktop menu of the window manager on show: a popup menu no program names itself on.
bool windowManagerMenuShown(xcb_connection_t* conn, xcb_window_t root)
{
    const auto atom = [conn](const char* name) { return internAtom(conn, name); };
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t popup = atom("_NET_WM_WINDOW_TYPE_POPUP_MENU");
    const xcb_atom_t pid = atom("_NET_WM_PID");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, root), nullptr);
    if (!tree) {
        return false;
    }
    bool shown = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, children[i]), nullptr);
        xcb_get_property_reply_t* kind =
            xcb_get_property_reply(conn, xcb_get_property(conn, 0, children[i], type, XCB_ATOM_ATOM, 0, 8), nullptr);
        xcb_get_property_reply_t* owner = xcb_get_property_reply(
            conn, xcb_get_property(conn, 0, children[i], pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        bool isPopup = false;
        if (kind && kind->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(kind));
            for (int a = 0; a < xcb_get_property_value_length(kind) / 4; ++a) {
                isPopup = isPopup || atoms[a] == popup;
            }
        }
        shown = viewable && isPopup && !(owner && owner->value_len > 0);
        std::free(attrs);
        std::free(kind);
        std::free(owner);
    }
    std::free(tree);
    return shown;
}

// A watch for what must not happen: the window manager opens its menu a moment after the click.
bool windowManagerMenuOpens(xcb_connection_t* conn, xcb_window_t root)
{
    constexpr int kWatchMs = 1500;
    return QTest::qWaitFor([&] { return windowManagerMenuShown(conn, root); }, kWatchMs);
}

enum class Desktop
{
    Bare,
    Openbox
};

class ShotInputFixture : public ::testing::Test
{
protected:
    virtual Desktop desktop() const = 0;

    void SetUp() override
    {
        if (desktop() == Desktop::Openbox) {
            mWindowManager = std::make_unique<velmo::test::WindowManagerSession>();
            ASSERT_TRUE(mWindowManager->isRunning()) << qPrintable(mWindowManager->error());
        } else if (velmo::test::WindowManagerSession::windowManagerRuns()) {
            GTEST_SKIP() << "a window manager of this process runs (ctest runs each test in a process of its own)";
        }
        ASSERT_TRUE(input.isOpen());
        ASSERT_TRUE(velmo.ok());
        // Escape closes the overlay at once instead of asking first.
        writeSettings(velmo.configDir(), {{"Screenshot.ConfirmOnCloseByKey", false}});
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return velmo.log().contains(QStringLiteral("Delayed start-up finished")); }, 60000))
            << "the hotkeys were never registered";
        mGate = QFile::encodeName(velmo.environment().value(QStringLiteral("VELMO_TEST_QUERY_DIR")) +
                                  QStringLiteral("/still-read-gate"));
    }
    void TearDown() override { ::unlink(mGate.constData()); }

    // The screenshot hotkey, Ctrl+1, with the still's next read waiting at the gate: returns once
    // the frozen screen shows, the keys let go (as a hand lets go of them once it sees the shot);
    // `shown` runs as it shows.
    void pressHotkeyWithReadHeld(const std::function<void()>& shown = {})
    {
        ::unlink(mGate.constData());
        ASSERT_EQ(::mkfifo(mGate.constData(), 0600), 0);
        input.key(keysym::kControlL, true);
        input.key(keysym::digit(1), true);
        input.sync();
        ASSERT_TRUE(QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 30000))
            << "the hotkey showed no frozen screen\n" << qPrintable(velmo.log().right(3000));
        if (shown) {
            shown();
        }
        input.key(keysym::digit(1), false);
        input.key(keysym::kControlL, false);
        input.sync();
    }
    // Lets the read go on once it waits at the gate; a program that reads without waiting there
    // shows its overlay instead.
    void letTheReadGo()
    {
        int fd = -1;
        const bool opened = QTest::qWaitFor(
            [&] {
                fd = ::open(mGate.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                return fd >= 0 || velmo.log().contains(QStringLiteral("screenShotWindowDisplayed"));
            },
            60000);
        ASSERT_TRUE(opened) << "no shot began\n" << qPrintable(velmo.log().right(3000));
        if (fd < 0) {
            ADD_FAILURE() << "the overlay showed without waiting for the still's read: the gap was not certain";
            return;
        }
        EXPECT_EQ(::write(fd, "g", 1), 1);
        ::close(fd);
    }
    // The overlay and the still's cover have gone.
    bool overlayGone(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([this] { return !fullScreenWindowMapped(input.conn(), input.root()); }, timeoutMs);
    }

    XTestInput input;
    VelmoUnderTest velmo;
    std::unique_ptr<velmo::test::WindowManagerSession> mWindowManager;
    QByteArray mGate;
};

class InputAtTheShot : public ShotInputFixture, public ::testing::WithParamInterface<Desktop>
{
protected:
    Desktop desktop() const override { return GetParam(); }
};

TEST_P(InputAtTheShot, AnEscapeRightAfterTheHotkeyClosesTheShotAndReachesNoOtherWindow)
{
    RecordingWindow below(QRect(600, 300, 500, 400));
    ASSERT_TRUE(below.takeKeyboard());
    input.moveTo(QPoint(850, 500));
    input.sync();
    int before = 0;
    pressHotkeyWithReadHeld([&] { before = below.inputSeen(); });
    input.key(keysym::kEscape, true);
    input.key(keysym::kEscape, false);
    input.sync();
    letTheReadGo();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return velmo.log().contains(QStringLiteral("Screenshot response started globalHotkey=true")); },
        30000));
    EXPECT_TRUE(overlayGone()) << "the Escape did not close the shot\n" << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(below.inputSeen(), before) << "the window that had the keyboard got the keys";
}

TEST_P(InputAtTheShot, ADragRightAfterTheHotkeyIsTheSelectionAndCtrlCCopiesIt)
{
    const QImage desktop = desktopPicture(rootSize(input.conn(), input.root()));
    setRootPicture(input.conn(), input.root(), desktop);
    RecordingWindow below(QRect(600, 300, 500, 400));
    ASSERT_TRUE(below.takeKeyboard());
    const QImage root = rootImage(input.conn(), input.root());
    input.moveTo(QPoint(20, 20));
    input.sync();
    int before = 0;
    pressHotkeyWithReadHeld([&] { before = below.inputSeen(); });
    // Begun over the window below; the release a person's moment before Ctrl+C (quicker, it
    // would count as a keystroke macro's).
    const QPoint from(650, 350);
    const QPoint to(949, 549);
    input.moveTo(from);
    input.button(1, true);
    input.moveTo(from + QPoint(30, 20));
    input.moveTo(to);
    input.button(1, false);
    input.sync();
    QTest::qWait(150);
    clearClipboard();
    input.key(keysym::kControlL, true);
    input.key(keysym::letter('c'), true);
    input.key(keysym::letter('c'), false);
    input.key(keysym::kControlL, false);
    input.sync();
    letTheReadGo();
    const QImage copied = waitForClipboardPng(30000);
    ASSERT_FALSE(copied.isNull()) << "nothing copied\n" << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(copied, root.copy(QRect(from, to))) << "the selection is not the drag";
    EXPECT_TRUE(overlayGone());
    EXPECT_EQ(below.inputSeen(), before) << "the window under the pointer got the drag or the keys";
}

TEST_P(InputAtTheShot, ARightClickOnTheDesktopRightAfterTheHotkeyIsTheOverlaysNotTheWindowManagers)
{
    const QPoint desktopSpot(1500, 900);
    input.moveTo(desktopSpot);
    input.sync();
    ASSERT_FALSE(windowManagerMenuShown(input.conn(), input.root()));
    pressHotkeyWithReadHeld();
    input.button(3, true);
    input.button(3, false);
    input.sync();
    letTheReadGo();
    ASSERT_TRUE(velmo.shown().waitPointer(QEvent::MouseButtonRelease, desktopSpot))
        << "the overlay never had the right click; its last pointer event: " << velmo.shown().pointerEvent();
    EXPECT_FALSE(windowManagerMenuOpens(input.conn(), input.root())) << "the window manager's desktop menu opened";
    input.key(keysym::kEscape, true);
    input.key(keysym::kEscape, false);
    input.sync();
    EXPECT_TRUE(overlayGone());
    EXPECT_FALSE(windowManagerMenuShown(input.conn(), input.root()));
}

// Where the input cannot be held (another program has the keyboard), a click on the frozen screen
// still goes no further than it: the window manager's desktop menu does not open under it.
class TheStillsCover : public ShotInputFixture
{
protected:
    Desktop desktop() const override { return Desktop::Openbox; }
};

TEST_F(TheStillsCover, PassesNoClickToTheDesktopWhenTheInputCannotBeHeld)
{
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
        other, xcb_grab_keyboard(other, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    ASSERT_TRUE(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
    std::free(grab);
    const QPoint desktopSpot(1500, 900);
    input.moveTo(desktopSpot);
    input.sync();
    ::unlink(mGate.constData());
    ASSERT_EQ(::mkfifo(mGate.constData(), 0600), 0);
    velmo.script(QStringLiteral("velmo.screenShot(ShotAction.Copy)"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 30000))
        << qPrintable(velmo.log().right(3000));
    input.button(3, true);
    input.button(3, false);
    input.sync();
    EXPECT_FALSE(windowManagerMenuOpens(input.conn(), input.root())) << "the click on the still opened the desktop menu";
    letTheReadGo();
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow"))) << qPrintable(velmo.shown().lastTree());
    input.key(keysym::kEscape, true);
    input.key(keysym::kEscape, false);
    input.sync();
    EXPECT_TRUE(overlayGone());
    EXPECT_FALSE(windowManagerMenuShown(input.conn(), input.root()));
}

// The still's cover, kept mapped between shots: on no part of the screen, in no list of the
// window manager's, under no pointer, and the input goes where it went before the shot.
TEST_P(InputAtTheShot, BetweenShotsTheStillsCoverShowsNothingAndTakesNoInput)
{
    const QRect belowPlace(600, 300, 500, 400);
    RecordingWindow below(belowPlace);
    ASSERT_TRUE(below.takeKeyboard());
    pressHotkeyWithReadHeld();
    letTheReadGo();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return velmo.log().contains(QStringLiteral("screenShotWindowDisplayed")); }, 60000))
        << qPrintable(velmo.log().right(3000));
    input.key(keysym::kEscape, true);
    input.key(keysym::kEscape, false);
    input.sync();
    ASSERT_TRUE(overlayGone()) << qPrintable(velmo.log().right(3000));

    xcb_connection_t* c = input.conn();
    const QRect screen(QPoint(), rootSize(c, input.root()));
    const auto atom = [c](const char* name) { return internAtom(c, name); };
    const auto windowsIn = [&](xcb_atom_t list) {
        QList<xcb_window_t> ids;
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, input.root(), list, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (r && r->format == 32) {
            const auto* v = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            ids = QList<xcb_window_t>(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return ids;
    };
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    QList<xcb_window_t> kept;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, input.root()), nullptr);
    ASSERT_TRUE(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t w = xcb_query_tree_children(tree)[i];
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        xcb_get_property_reply_t* name =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64), nullptr);
        xcb_get_property_reply_t* pid =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool isCover =
            name && QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                               xcb_get_property_value_length(name)) == "Velmo still" &&
            pid && xcb_get_property_value_length(pid) == 4 &&
            *static_cast<const quint32*>(xcb_get_property_value(pid)) == quint32(velmo.pid());
        if (isCover && a && a->map_state == XCB_MAP_STATE_VIEWABLE) {
            EXPECT_TRUE(a->override_redirect);
            kept << w;
        }
        std::free(a);
        std::free(name);
        std::free(pid);
    }
    std::free(tree);
    ASSERT_EQ(kept.size(), 1) << "the cover was not kept mapped between shots";
    const xcb_window_t cover = kept.first();
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, cover), nullptr);
    ASSERT_TRUE(g);
    EXPECT_FALSE(QRect(g->x, g->y, g->width, g->height).intersects(screen)) << "the cover shows on the screen";
    std::free(g);
    for (const char* list : {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"}) {
        EXPECT_FALSE(windowsIn(atom(list)).contains(cover)) << list;
    }
    for (const QPoint p : {screen.topLeft(), screen.bottomRight(), screen.center(), belowPlace.center()}) {
        input.moveTo(p);
        input.sync();
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(c, xcb_query_pointer(c, input.root()), nullptr);
        ASSERT_TRUE(pointer);
        EXPECT_NE(pointer->child, cover) << p.x() << "," << p.y();
        std::free(pointer);
    }
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    ASSERT_TRUE(focus);
    EXPECT_NE(focus->focus, cover);
    std::free(focus);
    // A click and a key on the window below reach it.
    ASSERT_TRUE(below.takeKeyboard());
    const int before = below.inputSeen();
    input.moveTo(belowPlace.center());
    input.button(1, true);
    input.button(1, false);
    input.key(keysym::kEscape, true);
    input.key(keysym::kEscape, false);
    input.sync();
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.inputSeen() >= before + 4; }, 10000))
        << "the window below got " << below.inputSeen() - before << " of 4 events";
}

INSTANTIATE_TEST_SUITE_P(Desktops, InputAtTheShot, ::testing::Values(Desktop::Bare, Desktop::Openbox),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::Openbox ? std::string("Openbox") : std::string("Bare");
                         });

} // namespace

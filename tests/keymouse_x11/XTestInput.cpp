#include "XTestInput.h"

#include "platform/desktop/x11/X11EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <xcb/xtest.h>

#include <cstdlib>

namespace {

// The program takes a Ctrl+C within 300 ms of a mouse button's release for a keystroke macro's
// ("Ignore copy keystroke macros", on by default) and ignores it: a person's is slower.
constexpr qint64 kCopyAfterReleaseMs = 400;

// Shared by every connection of the process: a click sent through one, the keys through another.
struct TypedSoFar
{
    QElapsedTimer sinceRelease;
    bool controlDown = false;
};

TypedSoFar& typedSoFar()
{
    static TypedSoFar typed;
    return typed;
}

} // namespace

XTestInput::XTestInput()
{
    int screen = 0;
    m_conn = xcb_connect(nullptr, &screen);
    if (!m_conn || xcb_connection_has_error(m_conn)) {
        if (m_conn) {
            xcb_disconnect(m_conn);
        }
        m_conn = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    for (int i = 0; i < screen && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_root = it.data->root;
}

XTestInput::~XTestInput()
{
    if (m_conn) {
        xcb_disconnect(m_conn);
    }
}

quint8 XTestInput::keycode(quint32 keysym) const
{
    velmo::platform::X11KeyboardMap map;
    map.load(m_conn);
    return map.keycode(keysym);
}

void XTestInput::key(quint32 keysym, bool down)
{
    TypedSoFar& typed = typedSoFar();
    constexpr quint32 kControlL = 0xffe3;
    constexpr quint32 kControlR = 0xffe4;
    if (keysym == kControlL || keysym == kControlR) {
        typed.controlDown = down;
    } else if (down && typed.controlDown && (keysym == 'c' || keysym == 'C') &&
               typed.sinceRelease.isValid()) {
        // No outcome to wait for: the gap itself is the input.
        const qint64 left = kCopyAfterReleaseMs - typed.sinceRelease.elapsed();
        if (left > 0) {
            QTest::qWait(int(left));
        }
    }
    xcb_test_fake_input(m_conn, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode(keysym), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
}

void XTestInput::button(int button, bool down)
{
    xcb_test_fake_input(m_conn, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, quint8(button),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
    // The wheel's buttons make no release of a button to the program.
    constexpr int kFirstWheelButton = 4;
    constexpr int kLastWheelButton = 7;
    if (!down && (button < kFirstWheelButton || button > kLastWheelButton)) {
        typedSoFar().sinceRelease.start();
    }
}

void XTestInput::moveTo(const QPoint& pos)
{
    xcb_test_fake_input(m_conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, qint16(pos.x()),
                        qint16(pos.y()), 0);
    sync();
}

bool XTestInput::pressAndDrag(const QPoint& from, const QPoint& to, int steps,
                              const std::function<bool()>& pressHeard)
{
    moveTo(from);
    button(1, true);
    if (!QTest::qWaitFor(pressHeard, 30000)) {
        return false;
    }
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * step / steps);
        QCoreApplication::processEvents();
    }
    return true;
}

void XTestInput::dragUnread(int button, const QPoint& to, int steps)
{
    auto pointer = xcb_query_pointer_reply(m_conn, xcb_query_pointer(m_conn, m_root), nullptr);
    const QPoint from = pointer ? QPoint(pointer->root_x, pointer->root_y) : QPoint();
    std::free(pointer);
    xcb_grab_server(m_conn);
    this->button(button, true);
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * step / steps);
    }
    this->button(button, false);
    xcb_ungrab_server(m_conn);
    sync();
}

void XTestInput::tremble(const QPoint& around, int nth)
{
    moveTo(around + QPoint(nth % 2 == 0 ? 3 : -3, 0));
}

bool XTestInput::waitButtonUp(int button, int timeoutMs)
{
    const quint16 held = quint16(XCB_BUTTON_MASK_1 << (button - 1));
    return QTest::qWaitFor(
        [&] {
            xcb_query_pointer_reply_t* pointer =
                xcb_query_pointer_reply(m_conn, xcb_query_pointer(m_conn, m_root), nullptr);
            const bool up = pointer && !(pointer->mask & held);
            std::free(pointer);
            return up;
        },
        timeoutMs);
}

void XTestInput::sync()
{
    std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
}

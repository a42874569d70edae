#pragma once

#include <QPoint>
#include <QtGlobal>

#include <functional>

#include <xcb/xcb.h>

// Synthetic keyboard and mouse input through XTest on a connection of its own, as a user
// would type and click.
class XTestInput
{
public:
    XTestInput();
    ~XTestInput();

    bool isOpen() const { return m_conn != nullptr; }
    xcb_connection_t* conn() const { return m_conn; }
    xcb_window_t root() const { return m_root; }

    quint8 keycode(quint32 keysym) const;
    void key(quint32 keysym, bool down);
    void button(int button, bool down);
    void moveTo(const QPoint& pos);
    // Presses the left button at `from`, waits until `pressHeard` holds (the program under the
    // pointer has the press: a move before it would start its drag elsewhere), then moves to `to`
    // in `steps` steps with the button held; events of this process are handled meanwhile. The
    // button stays down. False, with no moves, when the press was not heard in time.
    bool pressAndDrag(const QPoint& from, const QPoint& to, int steps, const std::function<bool()>& pressHeard);
    // Moves the pointer to the `nth` of two points 3 px either side of `around`, as a trembling
    // hand over a drop target would. A Qt drag source asks a target it has just entered again only
    // once the pointer leaves the 5 px square about where it entered, until that target answers;
    // a busy target program may answer for another of its windows instead, so the answer never
    // comes, and moves of a pixel would keep the source silent for good.
    void tremble(const QPoint& around, int nth);
    // Presses `button` where the pointer is, moves to `to` in `steps` steps and releases, with the
    // server serving this connection alone: as with a busy program, other clients read the whole
    // drag only once it is over.
    void dragUnread(int button, const QPoint& to, int steps);
    // Waits until the server has handled everything sent so far.
    void sync();
    // Waits until the server has handed out the button's release. A window manager's
    // click-to-focus grab holds the pointer's events from a press until it lets the click through,
    // and a release held so goes out with the place the pointer has by then: moved away at once,
    // the click ends off its button. False when the release is still held after `timeoutMs`.
    bool waitButtonUp(int button, int timeoutMs = 10000);

private:
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
};

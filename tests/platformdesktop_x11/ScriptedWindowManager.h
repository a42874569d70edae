#pragma once

#include "support/XcbClient.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

namespace velmo::test {

// A reparenting window manager on a connection of its own that makes each of its moves only when
// the test says so, on a server no other manager runs on. The test's own windows read their
// events only while the test lets Qt's loop run, so the test chooses what Qt has read between two
// moves: the order a busy machine makes by chance.
class ScriptedWindowManager
{
public:
    ScriptedWindowManager();
    ~ScriptedWindowManager();
    ScriptedWindowManager(const ScriptedWindowManager&) = delete;
    ScriptedWindowManager& operator=(const ScriptedWindowManager&) = delete;

    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }

    // Lets Qt's loop run until the window asked to be mapped and, when `configures` is given, as
    // many times to be moved or resized; false when that did not come.
    bool waitForRequests(xcb_window_t window, int configures = 0);
    // Does what the last configure request of the window asked for, while it is not taken on yet.
    void grantConfigure();
    // Puts the window into a frame of its size standing at `at`, as a manager does when it
    // takes a window on, the window at its frame's top left and still unmapped.
    void frame(QPoint at);
    // Moves the frame and maps the window and its frame, telling the window nothing: where it
    // stands is where it asked to be.
    void placeAndMap(QPoint at);
    // Gives the mapped window and its frame another size, as a manager that holds a window to its
    // size hints does once it has mapped it.
    void resizeFramed(QSize size);
    // Moves the frame to where the window's last configure request asked it to stand and tells
    // the window so (the synthetic ConfigureNotify of a move).
    void grantMoveOfFramed();
    // Lets Qt's loop run until Qt has read everything the server sent it up to now.
    bool qtHasReadAll();

    // The requests of the window to be moved or resized so far.
    int configuresAsked();
    // Where the server has the window on the screen.
    QPoint serverPlace() const;

private:
    void readRequests();
    void sync() const;

    XcbClient m_x;
    bool m_running = false;
    QString m_error;
    xcb_window_t m_window = 0;
    xcb_window_t m_frame = 0;
    bool m_mapAsked = false;
    int m_configures = 0;
    QRect m_asked;
    quint32 m_markAtom = 0;
};

} // namespace velmo::test

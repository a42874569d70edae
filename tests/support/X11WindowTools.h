#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

namespace velmo::test {

// Another program's window as the X11 tools report it (the window given by its id in decimal or
// hexadecimal): xwininfo's absolute corner and size, and whether xprop lists the state atom in
// its _NET_WM_STATE.
QRect xwininfoGeometry(const QString& window);
bool xpropHasWmState(const QString& window, const QString& state);

// The pixels of an area of the root window of the server in DISPLAY, as the server holds them
// (24-bit depth); null when there is no server or the area is off the screen. What
// `import -window root -crop` reads, without starting a program for each look.
QImage rootArea(const QRect& area);

// The places on the screen of the viewable windows on it whose _NET_WM_PID is `pid`, anywhere in the
// window tree of the server in DISPLAY: what `xdotool search --onlyvisible --pid` and
// `xdotool getwindowgeometry` report, read without starting the tool twice for every look.
QList<QRect> viewableWindowsOfProcess(qint64 pid);

// The viewable window the window manager has taken on (in the root's _NET_CLIENT_LIST) for a
// client whose WM_CLASS names `windowClass`; 0 while there is none. For programs that set no
// _NET_WM_PID, such as xmessage.
quint64 managedViewableWindowOfClass(const QString& windowClass);

// The window that owns the selection `name` ("CLIPBOARD", "PRIMARY") on the server in DISPLAY; 0
// when none does.
quint32 selectionOwner(const char* name);

// The window the window manager of the server in DISPLAY names active (the root's
// _NET_ACTIVE_WINDOW); 0 when none.
quint32 activeWindow();

// Whether the keyboard focus of the server in DISPLAY is on a window whose _NET_WM_PID is `pid`
// and that is not kept above the others (_NET_WM_STATE_ABOVE, as pins are): a question the
// program asks has become ready for its answer.
bool focusOnOrdinaryWindowOfProcess(qint64 pid);

// Whether the pointer of the server in DISPLAY is free: no button held and no client (a window
// manager moving or resizing a window) holding it grabbed.
bool pointerFree();

// Whether some client holds the pointer of the server in DISPLAY grabbed (a grab of our own is
// refused).
bool pointerGrabbed();

// The rectangle `place` gives once it has stayed the same (and valid) for `stillMs`: a window
// manager may still be framing or moving a window just after it maps. Null after `timeoutMs`.
QRect waitForStillPlace(const std::function<QRect()>& place, int stillMs, int timeoutMs);

} // namespace velmo::test

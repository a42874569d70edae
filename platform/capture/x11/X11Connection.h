#pragma once

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

namespace velmo::platform {

// One connection to an X server with the extensions the capture layer uses, queried once.
// A connection belongs to one thread at a time.
class X11Connection
{
public:
    // Throws CaptureError when the display cannot be opened. An empty name means $DISPLAY.
    explicit X11Connection(const QByteArray& displayName);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* get() const { return m_connection; }
    xcb_screen_t* screen() const { return m_screen; }
    xcb_window_t root() const { return m_screen->root; }
    int fd() const;
    bool hasError() const;

    bool hasShm() const { return m_shm; }
    bool hasDamage() const { return m_damage; }
    bool hasXFixes() const { return m_xfixes; }
    bool hasComposite() const { return m_composite; }
    // RandR 1.5 or later: monitors can be listed.
    bool hasRandrMonitors() const { return m_randrMonitors; }
    quint8 damageEventBase() const { return m_damageEventBase; }
    quint8 randrEventBase() const { return m_randrEventBase; }
    quint8 xfixesEventBase() const { return m_xfixesEventBase; }
    // Bits per pixel of images of this depth; 0 when the server has no such format.
    int bitsPerPixel(int depth) const;
    bool imageIsLsbFirst() const;

    xcb_atom_t atom(const char* name, bool onlyIfExists = false) const;
    QString atomName(xcb_atom_t atom) const;
    // A round trip: afterwards every event the server sent before it has been received.
    void sync() const;

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    bool m_shm = false;
    bool m_damage = false;
    bool m_xfixes = false;
    bool m_composite = false;
    bool m_randrMonitors = false;
    quint8 m_damageEventBase = 0;
    quint8 m_randrEventBase = 0;
    quint8 m_xfixesEventBase = 0;
};

} // namespace velmo::platform

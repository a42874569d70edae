#pragma once

#include <QList>
#include <QString>

struct xcb_connection_t;

namespace velmo::test {

// A connection of its own to the X server in DISPLAY (its default screen), for reading what the
// window manager and the programs under test put on the server without a tool per look.
class XcbClient
{
public:
    XcbClient();
    ~XcbClient();
    XcbClient(const XcbClient&) = delete;
    XcbClient& operator=(const XcbClient&) = delete;

    bool ok() const { return m_root != 0; }
    xcb_connection_t* conn() const { return m_conn; }
    quint32 root() const { return m_root; }

    // 0 when the name is unknown.
    quint32 atom(const char* name) const;
    // A property of 32-bit values (window ids, atoms, cardinals) of the given type.
    QList<quint32> values(quint32 window, quint32 property, quint32 type) const;
    QList<quint32> windows(quint32 window, const char* property) const;
    // A property of 8-bit text.
    QString text(quint32 window, quint32 property) const;

private:
    xcb_connection_t* m_conn = nullptr;
    quint32 m_root = 0;
};

} // namespace velmo::test

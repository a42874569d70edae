#pragma once

// The program's controls as assistive tools find them: its accessibility tree over AT-SPI on a
// bus of the test's own, which the root window names the way the AT-SPI launcher does.
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QRect>
#include <QString>
#include <QStringList>

namespace shotx11 {
class VelmoUnderTest;
}

namespace recprogram {

class AccessibleControls
{
public:
    AccessibleControls();
    ~AccessibleControls();
    AccessibleControls(const AccessibleControls&) = delete;
    AccessibleControls& operator=(const AccessibleControls&) = delete;

    bool ok() const { return m_bus.isRunning() && m_connection.isConnected(); }
    QString error() const { return m_bus.error(); }
    // Makes the program's next starts put their tree on this bus.
    void prepare(shotx11::VelmoUnderTest& velmo) const;

    struct Control
    {
        QString service;
        QString path;
        bool isNull() const { return path.isEmpty(); }
    };
    // The first control named `name` in the tree of the process `pid`; null when there is none.
    Control find(qint64 pid, const QString& name);
    // The same once it is there and placed on the screen; null when that takes longer.
    Control waitFor(qint64 pid, const QString& name, int timeoutMs = 20000);
    // The control's name now; empty once it is gone.
    QString nameOf(const Control& control);
    // Where the control is on the screen; null when it is gone.
    QRect extentsOf(const Control& control);
    // The same once it has stayed put for a moment (a bar is placed, and placed again when the
    // window manager has framed it); null when it does not settle within the time.
    QRect settledExtentsOf(const Control& control, int timeoutMs = 15000);

private:
    QStringList connectionsOf(qint64 pid);
    Control search(const QString& service, const QString& path, const QString& name, int depth);

    velmo::test::PrivateBus m_bus;
    QDBusConnection m_connection;
};

} // namespace recprogram

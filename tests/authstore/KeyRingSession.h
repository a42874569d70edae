#pragma once

#include "support/PrivateBus.h"

#include <QProcess>
#include <QString>

#include <memory>

namespace authstore_test {

// A private D-Bus session bus with gnome-keyring's Secret Service on it, its login key ring
// unlocked; the process's DBUS_SESSION_BUS_ADDRESS points at it while the session lives.
class KeyRingSession
{
public:
    KeyRingSession();
    ~KeyRingSession();
    KeyRingSession(const KeyRingSession&) = delete;
    KeyRingSession& operator=(const KeyRingSession&) = delete;

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString busAddress() const { return m_bus.address(); }

    // secret-tool with the bus of this session; its standard output and exit code.
    int secretTool(const QStringList& arguments, QString* out = nullptr) const;
    // Locks the default collection, as a screen lock or a user would.
    bool lockDefaultCollection() const;

private:
    velmo::test::PrivateBus m_bus;
    QProcess m_daemon;
    QString m_error;
};

} // namespace authstore_test

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace velmo::test {

// A D-Bus message bus of the test's own (dbus-daemon from scripts/deps), without service
// activation, so nothing answers on it but what the test starts. Its configuration and socket
// live in a folder of its own; ready once the daemon printed its address. Stopped when destroyed.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    // The address to hand to QDBusConnection::connectToBus or DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

} // namespace velmo::test

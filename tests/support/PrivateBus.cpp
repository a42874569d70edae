#include "support/PrivateBus.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace velmo::test {

namespace {
const char kConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

PrivateBus::PrivateBus() : m_dir(QDir::tempPath() + QStringLiteral("/velmo-bus-XXXXXX"))
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is missing (scripts/deps/test/base.txt)");
        return;
    }
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    if (!m_dir.isValid() || !config.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }
    config.write(QString::fromLatin1(kConfig).arg(m_dir.path()).toUtf8());
    config.close();
    m_daemon.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                            QStringLiteral("--config-file=") + config.fileName()});
    // Only a daemon that never comes up meets the deadline; a busy machine may take seconds.
    const QDeadlineTimer deadline(60000);
    if (!m_daemon.waitForStarted(int(deadline.remainingTime()))) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    QByteArray out;
    while (!out.contains('\n') && !deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        m_daemon.waitForReadyRead(200);
        out += m_daemon.readAllStandardOutput();
    }
    m_address = QString::fromUtf8(out).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon printed no address: ") +
                  QString::fromUtf8(m_daemon.readAllStandardError());
    }
}

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
}

} // namespace velmo::test

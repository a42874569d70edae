#include "support/PrivateBus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmo::test {

namespace {
const char kConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

PrivateBus::PrivateBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is missing (scripts/deps/systemutils.txt)");
        return;
    }
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/velmo-bus-XXXXXX.conf"));
    config.setAutoRemove(false);
    if (!config.open()) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }
    config.write(QString::fromLatin1(kConfig).arg(QDir::tempPath()).toUtf8());
    config.close();
    m_configFile = config.fileName();
    m_daemon.start(daemon, {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                            QStringLiteral("--config-file=") + m_configFile});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 10000 && m_daemon.state() == QProcess::Running) {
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
    if (!m_configFile.isEmpty()) {
        QFile::remove(m_configFile);
    }
}

} // namespace velmo::test

#include "support/PrivateSoundServer.h"

#include <QFile>
#include <QTest>

namespace velmo::test {
namespace {

void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

PrivateSoundServer::PrivateSoundServer(int sineFrequency)
{
    m_socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    // pulseaudio takes a well-known name on its session bus and quits when another has it: tests
    // side by side share one (autolaunched for their display, or the one in the environment).
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    m_process.setProcessEnvironment(env);
    m_process.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=velmo_null"), QStringLiteral("-L"),
                     QStringLiteral("module-sine-source source_name=velmo_sine frequency=%1").arg(sineFrequency), QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    // Running only once the start is confirmed; the socket alone may show up before that.
    m_started = m_process.waitForStarted(10000)
                && QTest::qWaitFor([this] { return QFile::exists(m_socket); }, 10000);
    // Without a configuration the null sink's monitor could be taken as the default input.
    m_started = m_started && pactl({QStringLiteral("set-default-sink"), QStringLiteral("velmo_null")}).has_value()
                && pactl({QStringLiteral("set-default-source"), QStringLiteral("velmo_sine")}).has_value();
}

PrivateSoundServer::~PrivateSoundServer()
{
    endProcess(m_player);
    endProcess(m_process);
}

bool PrivateSoundServer::isRunning() const
{
    return m_started && m_process.state() == QProcess::Running;
}

QByteArray PrivateSoundServer::server() const
{
    return "unix:" + m_socket.toUtf8();
}

QProcessEnvironment PrivateSoundServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromUtf8(server()));
    return env;
}

std::optional<QByteArray> PrivateSoundServer::pactl(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        endProcess(process);
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

bool PrivateSoundServer::startPlaying(const QString& wavPath)
{
    endProcess(m_player);
    m_player.setProcessEnvironment(clientEnvironment());
    m_player.start(QStringLiteral("paplay"), {wavPath});
    return m_player.waitForStarted(5000);
}

} // namespace velmo::test

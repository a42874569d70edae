#include "support/PrivateSoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

namespace velmo::test {
namespace {

// Only a server that never comes up meets this; a busy machine may take seconds.
constexpr int kStartMs = 60000;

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

PrivateSoundServer::PrivateSoundServer(int sineFrequency) : m_dir(QDir::tempPath() + QStringLiteral("/velmo-pulse-XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no folder for the sound server: ") + m_dir.errorString();
        return;
    }
    m_socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const QString path = m_dir.filePath(QString::fromLatin1(folder).toLower());
        QDir().mkpath(path);
        env.insert(QString::fromLatin1(folder), path);
    }
    QFile::setPermissions(m_dir.filePath(QStringLiteral("xdg_runtime_dir")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // No real-time scheduling: it is asked of rtkit over the system bus.
    m_process.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                     QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=velmo_null"), QStringLiteral("-L"),
                     QStringLiteral("module-sine-source source_name=velmo_sine frequency=%1").arg(sineFrequency), QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    if (!m_process.waitForStarted(kStartMs)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_process.errorString();
        return;
    }
    if (!waitAnswering()) {
        return;
    }
    // Without a configuration the null sink's monitor could be taken as the default input.
    if (!pactl({QStringLiteral("set-default-sink"), QStringLiteral("velmo_null")}).has_value() ||
        !pactl({QStringLiteral("set-default-source"), QStringLiteral("velmo_sine")}).has_value()) {
        m_error = QStringLiteral("pactl could not set the defaults: ") + QString::fromLocal8Bit(m_process.readAll());
        return;
    }
    m_started = true;
}

bool PrivateSoundServer::waitAnswering()
{
    // The socket may show up before the modules are loaded: the server is up once it answers.
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        if (m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("pulseaudio ended (exit code %1): ").arg(m_process.exitCode()) +
                      QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
        if (QFile::exists(m_socket) && pactl({QStringLiteral("info")}).has_value()) {
            return true;
        }
        m_process.waitForFinished(50);
    }
    m_error = QStringLiteral("pulseaudio did not answer within %1 s: ").arg(kStartMs / 1000) +
              QString::fromLocal8Bit(m_process.readAll());
    return false;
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

QString PrivateSoundServer::error() const
{
    if (isRunning()) {
        return {};
    }
    if (m_started) {
        return QStringLiteral("pulseaudio ended (exit code %1)").arg(m_process.exitCode());
    }
    return m_error;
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
    if (!process.waitForFinished(kStartMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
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
    if (!m_player.waitForStarted(kStartMs)) {
        return false;
    }
    // Playing once the server has its stream.
    const auto streaming = [this] {
        const auto inputs = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        return inputs && !inputs->trimmed().isEmpty();
    };
    return QTest::qWaitFor([&] { return streaming() || m_player.state() == QProcess::NotRunning; }, kStartMs) &&
           m_player.state() == QProcess::Running;
}

} // namespace velmo::test

#pragma once

#include <QProcess>

#include <optional>
#include <QStringList>
#include <QTemporaryDir>

namespace velmo::test {

// A pulseaudio of one test alone: its own runtime, configuration and state folders, its own
// socket, no D-Bus (two servers on one session bus fight over the server's bus name and the
// second quits), a null sink "velmo_null" as the default output and a sine source "velmo_sine"
// (440 Hz unless told) as the default input. Running once it answers pactl; error() says why not.
class PrivateSoundServer
{
public:
    explicit PrivateSoundServer(int sineFrequency = 440);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool isRunning() const;
    // Why the server is not running, with what it printed; empty while it runs.
    QString error() const;
    // The value for PULSE_SERVER.
    QByteArray server() const;
    // Runs pactl against this server; its standard output, nothing on failure.
    std::optional<QByteArray> pactl(const QStringList& arguments) const;
    // Starts paplay on `wavPath` to the default sink and returns once the server plays it,
    // without waiting for its end.
    bool startPlaying(const QString& wavPath);

private:
    bool waitAnswering();
    QProcessEnvironment clientEnvironment() const;

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
    QProcess m_player;
    QString m_error;
    bool m_started = false;
};

} // namespace velmo::test

#pragma once

#include <QProcess>

#include <optional>
#include <QStringList>
#include <QTemporaryDir>

namespace velmo::test {

// A pulseaudio of one test alone: its own runtime folder and socket, a null sink "velmo_null" as
// the default output and a sine source "velmo_sine" (440 Hz unless told) as the default input.
class PrivateSoundServer
{
public:
    explicit PrivateSoundServer(int sineFrequency = 440);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool isRunning() const;
    // The value for PULSE_SERVER.
    QByteArray server() const;
    // Runs pactl against this server; its standard output, nothing on failure.
    std::optional<QByteArray> pactl(const QStringList& arguments) const;
    // Starts paplay on `wavPath` to the default sink without waiting for its end.
    bool startPlaying(const QString& wavPath);

private:
    QProcessEnvironment clientEnvironment() const;

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
    QProcess m_player;
    bool m_started = false;
};

} // namespace velmo::test

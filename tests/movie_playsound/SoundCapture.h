#pragma once

// What reaches the private sound server's null sink, recorded from its monitor, and the tone
// fixtures the playback tests play. One server per test process: Qt Multimedia stays with the
// first server it reached.
#include "support/PrivateSoundServer.h"
#include "support/ScopedEnv.h"
#include "utils/AppBound.h"

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace playsound {

constexpr int kSinkRate = 44100; // the null sink's own rate: nothing is resampled

// A stereo 16-bit sine made by sox: `seconds` long at `volume` of full scale.
inline bool soxTone(const QString& path, double frequency, double seconds, double volume)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(kSinkRate), QStringLiteral("-c"),
               QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"), path, QStringLiteral("synth"),
               QString::number(seconds), QStringLiteral("sine"), QString::number(frequency),
               QStringLiteral("vol"), QString::number(volume)});
    return sox.waitForFinished(20000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
}

// sox joining `parts` one after the other into `path`.
inline bool soxJoin(const QStringList& parts, const QString& path)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), QStringList(parts) << path);
    return sox.waitForFinished(20000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
}

// Only a sound server that delivers nothing meets this.
constexpr int kSoundDeadlineMs = 30000;

// parec of the null sink's monitor as raw 16-bit stereo. Lengths are counted in the sound that
// arrived, which the server delivers in step with its own clock, not in the test's waits.
class SinkRecording
{
public:
    SinkRecording()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=velmo_null.monitor"), QStringLiteral("--format=s16le"),
                       QStringLiteral("--rate=%1").arg(kSinkRate), QStringLiteral("--channels=2"),
                       QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
        // A server that has just started takes a while before its monitor carries sound: the
        // recording counts once the first bytes arrived.
        m_started = m_parec.waitForStarted(kSoundDeadlineMs) && m_parec.waitForReadyRead(kSoundDeadlineMs);
        m_raw = m_parec.readAllStandardOutput();
    }
    ~SinkRecording() { finish(0); }

    bool started() const { return m_started; }
    // Waits until `ms` more of sound has arrived.
    bool record(int ms)
    {
        const qint64 want = m_raw.size() + qint64(ms) * kSinkRate / 1000 * 4;
        return QTest::qWaitFor(
                   [&] {
                       m_raw += m_parec.readAllStandardOutput();
                       return m_raw.size() >= want || m_parec.state() == QProcess::NotRunning;
                   },
                   kSoundDeadlineMs) &&
               m_raw.size() >= want;
    }
    // Ends parec after `tailMs` more of sound and returns the left channel as doubles in [-1, 1].
    QVector<double> finish(int tailMs = 300)
    {
        if (m_parec.state() != QProcess::NotRunning) {
            record(tailMs);
            m_parec.terminate();
            if (!m_parec.waitForFinished(5000)) {
                m_parec.kill();
                m_parec.waitForFinished(5000);
            }
            m_raw += m_parec.readAllStandardOutput();
            const int frames = m_raw.size() / 4;
            m_left.resize(frames);
            for (int i = 0; i < frames; ++i)
                m_left[i] = qFromLittleEndian<qint16>(m_raw.constData() + 4 * i) / 32768.0;
        }
        return m_left;
    }
    // Everything recorded, 16-bit stereo as it came.
    const QByteArray& raw() const { return m_raw; }

private:
    QProcess m_parec;
    QByteArray m_raw;
    QVector<double> m_left;
    bool m_started = false;
};

// The first streams of a fresh server run slow for a while: the server counts as ready once its
// monitor has delivered half a second of sound.
// The server and its processes end with the application object, as no QObject may outlive it.
struct SoundServerSession
{
    velmo::test::PrivateSoundServer server;
    velmo::test::ScopedEnv pulse{"PULSE_SERVER", server.server().constData()};
};

inline velmo::test::PrivateSoundServer& soundServer()
{
    SoundServerSession* session = AppBound<SoundServerSession>::get([] { return new SoundServerSession; });
    static const bool warm = [] {
        SinkRecording first;
        return first.started() && first.record(500);
    }();
    Q_UNUSED(warm);
    return session->server;
}

inline int msToSamples(double ms)
{
    return int(ms * kSinkRate / 1000.0);
}

// Amplitude of `frequency` in samples [from, to) by the Goertzel filter: about the sine's peak.
inline double toneLevel(const QVector<double>& s, int from, int to, double frequency)
{
    from = qBound(0, from, s.size());
    to = qBound(from, to, s.size());
    const int n = to - from;
    if (n < 64)
        return 0;
    const double w = 2 * M_PI * frequency / kSinkRate;
    const double c = 2 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (int i = from; i < to; ++i) {
        const double s0 = s[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return 2 * std::sqrt(qMax(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / n;
}

inline double rms(const QVector<double>& s, int from, int to)
{
    from = qBound(0, from, s.size());
    to = qBound(from, to, s.size());
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += s[i] * s[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0;
}

// The first sample louder than `threshold`, -1 when all is quiet.
inline int onset(const QVector<double>& s, double threshold = 0.02, int from = 0)
{
    for (int i = qMax(0, from); i < s.size(); ++i) {
        if (std::abs(s[i]) > threshold)
            return i;
    }
    return -1;
}

// The last sample louder than `threshold`, -1 when all is quiet.
inline int lastSound(const QVector<double>& s, double threshold = 0.02)
{
    for (int i = s.size() - 1; i >= 0; --i) {
        if (std::abs(s[i]) > threshold)
            return i;
    }
    return -1;
}

} // namespace playsound

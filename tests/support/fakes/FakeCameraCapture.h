#pragma once

#include "platform/media/CameraCapture.h"

#include <QImage>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace velmo::test {

// Cameras for tests: every opened stream delivers `picture` each `frameIntervalMs`, or nothing
// (each read then waits its whole time-out), or fails as scripted. setStuck(true) makes reads
// ignore their time-out, as a driver stuck in a call would, until setStuck(false).
class FakeCameraCapture : public platform::CameraCapture
{
public:
    FakeCameraCapture();
    // Releases stuck reads and waits until every stream is closed.
    ~FakeCameraCapture() override;

    struct Script
    {
        QImage picture; // null: reads deliver nothing
        int frameIntervalMs = 10;
        QString openError;            // non-empty: open fails with it
        int framesBeforeFailure = -1; // >= 0: after so many pictures a read fails
        QString readError = QStringLiteral("fake camera unplugged");
    };

    void setScript(const Script& script);
    void setStuck(bool stuck);

    QStringList openedIds() const;
    int openStreams() const { return m_openStreams.load(); }
    int streamsClosed() const { return m_closed.load(); }
    // Reads begun and reads that came back to their caller (a cancelled thread never returns).
    int readsStarted() const { return m_readsStarted.load(); }
    int readsReturned() const { return m_readsReturned.load(); }
    // Reads held by setStuck(true) right now.
    int stuckReads() const { return m_stuckReads.load(); }
    // The longest time-out a read was given.
    int largestTimeoutMs() const { return m_largestTimeout.load(); }

    std::unique_ptr<platform::CameraStream> open(const QString& deviceId, QString* error) override;

private:
    class Stream;

    mutable std::mutex m_mutex;
    std::condition_variable m_unstuck;
    Script m_script;
    bool m_stuck = false;
    QStringList m_opened;
    std::atomic<int> m_openStreams{0};
    std::atomic<int> m_closed{0};
    std::atomic<int> m_largestTimeout{0};
    std::atomic<int> m_readsStarted{0};
    std::atomic<int> m_readsReturned{0};
    std::atomic<int> m_stuckReads{0};
};

} // namespace velmo::test

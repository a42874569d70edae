#pragma once

#include "platform/capture/ServerStillSystem.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace velmo::test {

// The display server's still over a picture the test sets as the screen: a freeze copies it
// (a later change of the screen no longer shows), reads give the copy's pixels. Reads can be
// held until the test lets them go, to see what waits for them.
class FakeServerStillSystem : public platform::ServerStillSystem
{
public:
    FakeServerStillSystem();
    ~FakeServerStillSystem() override;

    // The desktop as the screens show it, from (0,0); RGB32.
    void setScreen(const QImage& screen);
    // While held, a read waits until letReadsGo().
    void holdReads();
    void letReadsGo();
    // Waits (up to timeoutMs) until a read is waiting on the hold.
    bool waitForHeldRead(int timeoutMs);

    int freezes() const;
    int readsDone() const;
    int prepares() const;
    // The prepares that made the client's read memory ready too.
    int readBuffersPrepared() const;
    // Whether each prepare so far made the read memory ready, in order.
    std::vector<bool> prepareKinds() const;
    int releases() const;
    QColor lastDim() const;
    QRect lastArea() const;
    // The cover of the last freeze is on show.
    bool isCovered() const;

    std::shared_ptr<platform::ServerStill> freeze(const QRect& area, const QColor& dim) override;
    bool prepare(const QRect& area, bool readBuffers) override;
    void release() override;

    // For the stills it hands out: null for one a newer freeze superseded, as the server's.
    std::shared_ptr<uchar> readFrozen(const QImage& frozen, const QRect& area, const QRect& rect,
                                      quint64 generation, qsizetype* stride);
    void uncovered(quint64 generation);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QImage m_screen;
    bool m_hold = false;
    int m_waiting = 0;
    int m_freezes = 0;
    int m_reads = 0;
    int m_prepares = 0;
    int m_readBuffersPrepared = 0;
    std::vector<bool> m_prepareKinds;
    int m_releases = 0;
    QColor m_dim;
    QRect m_area;
    bool m_covered = false;
    quint64 m_generation = 0;
};

} // namespace velmo::test

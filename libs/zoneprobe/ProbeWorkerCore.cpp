#include "zoneprobe/ProbeWorkerCore.h"

#include "zoneprobe/ZoneProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 atLeastZero(qint64 ms)
{
    return ms < 1 ? 0 : ms;
}

// The loops that run, their owners gone or not. Never destroyed: a loop may still count itself out.
struct ProbeLoopCensus
{
    QMutex mutex;
    QWaitCondition ended;
    int running = 0;
};

ProbeLoopCensus& probeLoopCensus()
{
    static auto* census = new ProbeLoopCensus;
    return *census;
}

} // namespace

ProbeWorkerCore::ProbeWorkerCore(const ZoneProbeParams& params) : m_params(params) {}

bool ProbeWorkerCore::waitForRunningLoops(int ms)
{
    ProbeLoopCensus& census = probeLoopCensus();
    QMutexLocker lock(&census.mutex);
    const QDeadlineTimer deadline(ms);
    while (census.running > 0) {
        if (!census.ended.wait(&census.mutex, deadline)) {
            return census.running == 0;
        }
    }
    return true;
}

void ProbeWorkerCore::setEmitter(Emitter emitter)
{
    QMutexLocker lock(&m_emitMutex);
    m_emitter = std::move(emitter);
}

void ProbeWorkerCore::dropEmitter()
{
    QMutexLocker lock(&m_emitMutex);
    m_emitter = nullptr;
}

void ProbeWorkerCore::enqueueAsync(int kind, QPoint point, bool value)
{
    QMutexLocker lock(&m_mutex);
    // Only the newest of a run of same-kind requests at the tail is worth serving.
    while (!m_queue.empty() && m_queue.back().kind == kind) {
        m_queue.pop_back();
    }
    Request r;
    r.kind = kind;
    r.point = point;
    r.value = value;
    r.sequence = ++m_sequence;
    r.enqueuedMs = nowMs();
    m_queue.push_back(r);
    m_wake.wakeAll();
}

bool ProbeWorkerCore::runSync(int kind, QPoint point, int waitMs, SyncAnswer* out)
{
    auto answer = std::make_shared<SyncAnswer>();
    QMutexLocker lock(&m_mutex);
    if (!m_running) {
        return false;
    }
    Request r;
    r.kind = kind;
    r.point = point;
    r.sequence = ++m_sequence;
    r.enqueuedMs = nowMs();
    r.answer = answer;
    m_queue.push_back(r);
    m_wake.wakeAll();
    const QDeadlineTimer deadline(waitMs);
    while (!answer->done && m_running) {
        if (!m_answered.wait(&m_mutex, deadline)) {
            break;
        }
    }
    if (!answer->done) {
        // Nobody waits for it any more; the worker may still be holding it, which is harmless.
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
            if (it->answer == answer) {
                m_queue.erase(it);
                break;
            }
        }
        return false;
    }
    *out = *answer;
    return true;
}

bool ProbeWorkerCore::firstRect(QRect* out) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_hasFirstRect || !out) {
        return false;
    }
    *out = m_firstRect;
    return true;
}

void ProbeWorkerCore::stop()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_running = false;
    m_wake.wakeAll();
    m_answered.wakeAll();
}

bool ProbeWorkerCore::waitFinished(int ms)
{
    QMutexLocker lock(&m_mutex);
    const QDeadlineTimer deadline(ms);
    while (!m_finished) {
        if (!m_finishedCondition.wait(&m_mutex, deadline)) {
            return m_finished;
        }
    }
    return true;
}

bool ProbeWorkerCore::isFinished() const
{
    QMutexLocker lock(&m_mutex);
    return m_finished;
}

velmo::platform::LateThreads::Handle ProbeWorkerCore::start(const std::shared_ptr<ProbeWorkerCore>& core)
{
    // Counted before its thread exists: a fake desktop that waits for the loops before it goes
    // also waits for one whose thread has not begun yet (such a loop read a fake already gone).
    ProbeLoopCensus& census = probeLoopCensus();
    {
        QMutexLocker lock(&census.mutex);
        ++census.running;
    }
    try {
        return velmo::platform::LateThreads::start([core] { core->loop(); }, [core] { core->stop(); });
    } catch (...) {
        QMutexLocker lock(&census.mutex);
        --census.running;
        census.ended.wakeAll();
        throw;
    }
}

void ProbeWorkerCore::loop()
{
    // A probe let go before its loop began takes no snapshot.
    if (m_running) {
        ZoneProbe probe(m_params); // takes the snapshot on this thread
        while (m_running) {
            Request r;
            {
                QMutexLocker lock(&m_mutex);
                while (m_queue.empty() && m_running) {
                    m_wake.wait(&m_mutex, 50);
                }
                if (!m_running) {
                    break;
                }
                r = m_queue.front();
                m_queue.pop_front();
            }
            serve(r, probe);
        }
    }
    qInfo() << "[ProbeWorkerCore::loop] Thread exiting";
    {
        QMutexLocker lock(&m_mutex);
        m_finished = true;
        m_finishedCondition.wakeAll();
        m_answered.wakeAll();
    }
    ProbeLoopCensus& census = probeLoopCensus();
    QMutexLocker lock(&census.mutex);
    --census.running;
    census.ended.wakeAll();
}

void ProbeWorkerCore::serve(const Request& r, ZoneProbe& probe)
{
    const qint64 dequeuedMs = nowMs();
    const qint64 queueWaitMs = atLeastZero(dequeuedMs - r.enqueuedMs);
    QRect rect;
    bool emits = true;
    switch (r.kind) {
    case RectAt:
        rect = probe.GetWinRectByPoint(r.point);
        {
            QMutexLocker lock(&m_mutex);
            if (!m_hasFirstRect) {
                m_hasFirstRect = true;
                m_firstRect = rect;
            }
        }
        break;
    case ParentRect:
        rect = probe.GetParantWinRect(r.point);
        break;
    case ChildRect:
        rect = probe.GetChildWinRect(r.point);
        break;
    default: {
        emits = false;
        SyncAnswer result;
        switch (r.kind) {
        case SyncRectAt:
            result.rect = probe.GetWinRectByPoint(r.point);
            break;
        case Title:
            result.text = probe.GetWinTitle(r.point);
            break;
        case ProcessName:
            result.text = probe.GetWinProcessName(r.point);
            break;
        case OnlyWindow:
            probe.setIsOnlyWindow(r.value);
            break;
        case ResetCache:
            probe.resetCache();
            break;
        default:
            break;
        }
        if (r.answer) {
            QMutexLocker lock(&m_mutex);
            r.answer->rect = result.rect;
            r.answer->text = result.text;
            r.answer->done = true;
            m_answered.wakeAll();
        }
        break;
    }
    }
    if (!emits) {
        return;
    }
    const qint64 finishedMs = nowMs();
    QMutexLocker lock(&m_emitMutex);
    if (m_emitter) {
        m_emitter(rect, r.point, r.sequence, queueWaitMs, atLeastZero(finishedMs - dequeuedMs),
                  atLeastZero(finishedMs - r.enqueuedMs));
    }
}

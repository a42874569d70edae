#pragma once

#include "platform/common/LateThreads.h"
#include "zoneprobe/ZoneProbeParams.h"

#include <QMutex>
#include <QRect>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

// The queue and loop behind ZoneProbeThreadWarp. The loop runs on a thread of its own
// (LateThreads) that shares this object, so that an owner which gives up waiting for a stuck
// probe can go away while the loop ends by itself once the stuck call returns.
class ProbeWorkerCore
{
public:
    enum Kind
    {
        RectAt = 1,
        ParentRect = 2,
        ChildRect = 3,
        SyncRectAt = 4,
        Title = 5,
        ProcessName = 6,
        OnlyWindow = 7,
        ResetCache = 8,
    };

    // The answer of a synchronous request, shared with the waiting caller.
    struct SyncAnswer
    {
        QRect rect;
        QString text;
        bool done = false;
    };

    struct Request
    {
        int kind = 0;
        QPoint point;
        bool value = false;
        quint64 sequence = 0;
        qint64 enqueuedMs = 0;
        std::shared_ptr<SyncAnswer> answer;
    };

    using Emitter = std::function<void(QRect, QPoint, quint64, qint64, qint64, qint64)>;

    explicit ProbeWorkerCore(const ZoneProbeParams& params);

    void setEmitter(Emitter emitter);
    // No more emissions; returns once a running emission has ended.
    void dropEmitter();

    void enqueueAsync(int kind, QPoint point, bool value = false);
    // Waits at most waitMs; false when the worker did not answer in time (or stopped).
    bool runSync(int kind, QPoint point, int waitMs, SyncAnswer* out);
    bool firstRect(QRect* out) const;

    // Runs the core's loop on a thread of its own; throws std::system_error without one.
    static velmo::platform::LateThreads::Handle start(const std::shared_ptr<ProbeWorkerCore>& core);
    // Empties the queue and ends the loop after the request being served.
    void stop();
    bool waitFinished(int ms);
    bool isFinished() const;
    // Waits for every loop of the process, those whose owner went too (the quit waits for their
    // threads, LateThreads).
    static bool waitForRunningLoops(int ms);

private:
    void loop();
    void serve(const Request& request, class ZoneProbe& probe);

    const ZoneProbeParams m_params;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_answered;
    QWaitCondition m_finishedCondition;
    std::deque<Request> m_queue;
    std::atomic<bool> m_running{true};
    bool m_finished = false;
    bool m_hasFirstRect = false;
    QRect m_firstRect;
    quint64 m_sequence = 0;

    QMutex m_emitMutex;
    Emitter m_emitter;
};

#pragma once

#include "platform/common/LateThreads.h"
#include "zoneprobe/ZoneProbeGlobal.h"
#include "zoneprobe/ZoneProbeParams.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class ProbeWorkerCore;

// Runs a desktop probe away from the caller's thread: rectangle requests are queued (a newer
// request of the same kind replaces the one still waiting at the tail) and answered through
// sigNewRectDetected on the thread this object lives in; title, process name and the synchronous
// rectangle wait for their answer at most 1000 ms and then give the empty answer. The probe's
// loop runs on a thread of LateThreads, which the quit waits for: an owner that gives up on a
// stuck probe goes on, the loop ends once its call returns.
class ZONEPROBE_EXPORT ZoneProbeThreadWarp : public QObject
{
    Q_OBJECT

public:
    explicit ZoneProbeThreadWarp(const ZoneProbeParams& params);
    // Waits at most kWaitLimitMs for the loop, unless StopAndDeleteLater let it go.
    ~ZoneProbeThreadWarp() override;

    void AsyncGetWinRectByPoint(QPoint p);
    void AsyncGetParantWinRect(QPoint p);
    void AsyncGetChildWinRect(QPoint p);
    void setIsOnlyWindow(bool onlyWindow);
    void resetCache();

    QRect SyncGetWinRectByPoint(QPoint p);
    QString GetWinTitle(QPoint screenPoint);
    QString GetWinProcessName(QPoint screenPoint);

    bool getFirstRect(QRect* out) const;

    // Stops the worker and deletes this object later, without waiting for the loop.
    void StopAndDeleteLater();

    // Waits for every probe loop of the process, those whose owner went too; false when one
    // still runs after `ms`.
    static bool waitForRunningProbes(int ms);

    // How long a synchronous call and the destructor wait for the worker.
    static constexpr int kWaitLimitMs = 1000;

signals:
    void sigNewRectDetected(QRect rect, QPoint point, qulonglong sequence, qlonglong queueWaitMs,
                            qlonglong detectionMs, qlonglong totalMs);

private:
    std::shared_ptr<ProbeWorkerCore> d;
    velmo::platform::LateThreads::Handle mLoop;
    bool mLetGo = false;
};

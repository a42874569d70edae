#pragma once

#include "zoneprobe/ZoneProbeGlobal.h"
#include "zoneprobe/ZoneProbeParams.h"

#include <QPoint>
#include <QRect>
#include <QThread>

#include <memory>

class ProbeWorkerCore;

// Runs a desktop probe away from the caller's thread: rectangle requests are queued (a newer
// request of the same kind replaces the one still waiting at the tail) and answered through
// sigNewRectDetected; title, process name and the synchronous rectangle wait for their answer
// at most 1000 ms and then give the empty answer.
class ZONEPROBE_EXPORT ZoneProbeThreadWarp : public QThread
{
    Q_OBJECT

public:
    explicit ZoneProbeThreadWarp(const ZoneProbeParams& params);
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

    // Stops the worker and deletes this object once its thread has ended, without waiting.
    void StopAndDeleteLater();

    // Waits for every probe loop of the process, those whose owner went too; false when one
    // still runs after `ms`.
    static bool waitForRunningProbes(int ms);

    // How long a synchronous call and the destructor wait for the worker.
    static constexpr int kWaitLimitMs = 1000;

signals:
    void sigNewRectDetected(QRect rect, QPoint point, qulonglong sequence, qlonglong queueWaitMs,
                            qlonglong detectionMs, qlonglong totalMs);

protected:
    void run() override;

private:
    std::shared_ptr<ProbeWorkerCore> d;
};

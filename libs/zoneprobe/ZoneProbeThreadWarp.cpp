#include "zoneprobe/ZoneProbeThreadWarp.h"

#include "zoneprobe/ProbeWorkerCore.h"
#include "zoneprobe/ZoneProbe.h"

#include "platform/common/QuitOrder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

#include <system_error>

namespace {

// Probes told to go whose deletion still waits for the event loop: one told at quit would wait
// for a loop that never turns again. The quit deletes what is left.
QSet<ZoneProbeThreadWarp*>& retiring()
{
    static QSet<ZoneProbeThreadWarp*> probes;
    return probes;
}

bool gRoutineAdded = false;

void deleteRetiring()
{
    gRoutineAdded = false;
    const QSet<ZoneProbeThreadWarp*> left = retiring();
    retiring().clear();
    qDeleteAll(left);
}

} // namespace

ZoneProbeThreadWarp::ZoneProbeThreadWarp(const ZoneProbeParams& params)
    : d(std::make_shared<ProbeWorkerCore>(ZoneProbe::withCallerState(params)))
{
    d->setEmitter(
        [this](QRect rect, QPoint point, quint64 sequence, qint64 wait, qint64 detection, qint64 total) {
            // Answered on this object's thread, so that every receiver, a direct one too, runs there
            // and not beside it on the loop's.
            QMetaObject::invokeMethod(
                this, [=] { emit sigNewRectDetected(rect, point, sequence, wait, detection, total); },
                Qt::QueuedConnection);
        });
    d->enqueueAsync(ProbeWorkerCore::RectAt, params.firstPoint);
    try {
        mLoop = ProbeWorkerCore::start(d);
    } catch (const std::system_error&) {
        qWarning() << "[ZoneProbeThreadWarp::ZoneProbeThreadWarp] No thread for the probe";
        d->stop();
    }
}

ZoneProbeThreadWarp::~ZoneProbeThreadWarp()
{
    retiring().remove(this);
    d->dropEmitter();
    d->stop();
    // A loop stuck in another program's call ends by itself once the call returns.
    if (!mLetGo && !mLoop.waitEnded(kWaitLimitMs)) {
        qWarning() << "[ZoneProbeThreadWarp::~ZoneProbeThreadWarp] Thread did not exit, possible deadlock";
    }
}

void ZoneProbeThreadWarp::AsyncGetWinRectByPoint(QPoint p)
{
    d->enqueueAsync(ProbeWorkerCore::RectAt, p);
}

void ZoneProbeThreadWarp::AsyncGetParantWinRect(QPoint p)
{
    d->enqueueAsync(ProbeWorkerCore::ParentRect, p);
}

void ZoneProbeThreadWarp::AsyncGetChildWinRect(QPoint p)
{
    d->enqueueAsync(ProbeWorkerCore::ChildRect, p);
}

void ZoneProbeThreadWarp::setIsOnlyWindow(bool onlyWindow)
{
    d->enqueueAsync(ProbeWorkerCore::OnlyWindow, {}, onlyWindow);
}

void ZoneProbeThreadWarp::resetCache()
{
    d->enqueueAsync(ProbeWorkerCore::ResetCache, {});
}

QRect ZoneProbeThreadWarp::SyncGetWinRectByPoint(QPoint p)
{
    ProbeWorkerCore::SyncAnswer answer;
    if (!d->runSync(ProbeWorkerCore::SyncRectAt, p, kWaitLimitMs, &answer)) {
        qWarning() << "[ZoneProbeThreadWarp::SyncGetWinRectByPoint] No answer in time";
        return {};
    }
    return answer.rect;
}

QString ZoneProbeThreadWarp::GetWinTitle(QPoint screenPoint)
{
    ProbeWorkerCore::SyncAnswer answer;
    if (!d->runSync(ProbeWorkerCore::Title, screenPoint, kWaitLimitMs, &answer)) {
        qWarning() << "[ZoneProbeThreadWarp::GetWinTitle] No answer in time";
        return {};
    }
    return answer.text;
}

QString ZoneProbeThreadWarp::GetWinProcessName(QPoint screenPoint)
{
    ProbeWorkerCore::SyncAnswer answer;
    if (!d->runSync(ProbeWorkerCore::ProcessName, screenPoint, kWaitLimitMs, &answer)) {
        qWarning() << "[ZoneProbeThreadWarp::GetWinProcessName] No answer in time";
        return {};
    }
    return answer.text;
}

bool ZoneProbeThreadWarp::getFirstRect(QRect* out) const
{
    return d->firstRect(out);
}

bool ZoneProbeThreadWarp::waitForRunningProbes(int ms)
{
    return ProbeWorkerCore::waitForRunningLoops(ms);
}

void ZoneProbeThreadWarp::StopAndDeleteLater()
{
    d->dropEmitter();
    d->stop();
    mLetGo = true;
    if (!gRoutineAdded) {
        gRoutineAdded = true;
        velmo::platform::QuitOrder::addThreadWait(deleteRetiring);
    }
    retiring().insert(this);
    deleteLater();
}

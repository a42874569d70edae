#include "zoneprobe/ZoneProbeThreadWarp.h"

#include "zoneprobe/ProbeWorkerCore.h"

#include "platform/common/QuitOrder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

#include <thread>

namespace {

// Probes told to go whose deletion still waits for the event loop: one told at quit would wait
// for a loop that never turns again. The application's last routine deletes what is left.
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
    : d(std::make_shared<ProbeWorkerCore>(params))
{
    d->setEmitter(
        [this](QRect rect, QPoint point, quint64 sequence, qint64 wait, qint64 detection, qint64 total) {
            emit sigNewRectDetected(rect, point, sequence, wait, detection, total);
        });
    start(QThread::InheritPriority);
    d->enqueueAsync(ProbeWorkerCore::RectAt, params.firstPoint);
}

ZoneProbeThreadWarp::~ZoneProbeThreadWarp()
{
    retiring().remove(this);
    disconnect(this, nullptr, nullptr, nullptr);
    d->dropEmitter();
    d->stop();
    if (!wait(kWaitLimitMs)) {
        qWarning() << "[ZoneProbeThreadWarp::~ZoneProbeThreadWarp] Thread did not exit, possible deadlock";
    }
    // run() ends within a moment once the owner gives up: the worker loop, stuck or not, keeps
    // what it needs and ends by itself.
    d->setAbandoned();
    wait();
}

void ZoneProbeThreadWarp::run()
{
    std::shared_ptr<ProbeWorkerCore> core = d;
    std::thread([core] { core->loop(); }).detach();
    core->waitFinishedOrAbandoned();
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
    disconnect(this, nullptr, nullptr, nullptr);
    d->dropEmitter();
    d->stop();
    if (!gRoutineAdded) {
        gRoutineAdded = true;
        velmo::platform::QuitOrder::addThreadWait(deleteRetiring);
    }
    retiring().insert(this);
    if (isFinished()) {
        deleteLater();
    } else {
        connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    }
}

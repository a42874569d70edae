#include "pins/PinRestoreQueue.h"

#include "base/ThreadWorker.h"
#include "base/TurnQueue.h"
#include "pins/PinWindowKind.h"
#include "platform/kits/ThreadPriority.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QWindow>

#include <utility>

namespace {

// Kept while the program runs (idle threads end after a while by themselves): ending them at the
// end of a restore made the GUI thread wait until each lowered thread got a core, up to 0.8 s on
// a busy machine.
QThreadPool* readers()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(PinRestoreQueue::kReaders);
    }
    return pool;
}

// Calls `exposed` once, when the window it watches is first exposed; the queue deletes it.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWindow* window, std::function<void()> exposed)
        : QObject(window), mWindow(window), mExposed(std::move(exposed))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Seen before the window handles it: the paint it starts runs before any posted step.
        if (watched == mWindow && event->type() == QEvent::Expose && mWindow->isExposed() && mExposed) {
            std::exchange(mExposed, {})();
        }
        return false;
    }

private:
    QWindow* mWindow;
    std::function<void()> mExposed;
};

} // namespace

PinRestoreQueue::PinRestoreQueue(QList<PinDataItem> items, KindOf kindOf, Open open, QObject* parent)
    : QObject(parent), m_kindOf(std::move(kindOf)), m_open(std::move(open))
{
    m_entries.reserve(size_t(items.size()));
    for (PinDataItem& item : items) {
        m_entries.push_back(Entry{std::move(item), nullptr, false, QVariant()});
    }
    m_showTurn.setSingleShot(true);
    m_showTurn.setTimerType(Qt::PreciseTimer);
    connect(&m_showTurn, &QTimer::timeout, this, [this] { post(&PinRestoreQueue::showMade); });
    m_exposeWait.setSingleShot(true);
    m_exposeWait.setInterval(kExposeWaitMs);
    connect(&m_exposeWait, &QTimer::timeout, this, &PinRestoreQueue::onShownExposed);
}

PinRestoreQueue::~PinRestoreQueue()
{
    delete m_exposeWatch.data();
    if (const auto show = std::exchange(m_later.show, {})) {
        show();
    }
}

void PinRestoreQueue::start()
{
    m_running = true;
    prepareAhead();
    scheduleNext();
}

void PinRestoreQueue::prepareAhead()
{
    const int end = qMin(int(m_entries.size()), m_next + kAhead);
    for (; m_ahead < end; ++m_ahead) {
        Entry& entry = m_entries[size_t(m_ahead)];
        entry.kind = m_kindOf(entry.item.type());
        if (!entry.kind || !entry.kind->prepareDataItem || !entry.kind->fromPreparedDataItem ||
            ThreadWorker::isShutDown()) {
            entry.ready = true;
            continue;
        }
        const int index = m_ahead;
        QPointer<PinRestoreQueue> self(this);
        readers()->start(
            [self, index, prepare = entry.kind->prepareDataItem, item = entry.item]() {
                // These threads only ever read pictures for the restore, and end with it.
                ThreadPriority::makeCurrentThreadBackground();
                const QVariant prepared = prepare(item);
                QMetaObject::invokeMethod(
                    qApp,
                    [self, index, prepared]() {
                        if (self) {
                            self->onPrepared(index, prepared);
                        }
                    },
                    Qt::QueuedConnection);
            });
    }
}

void PinRestoreQueue::onPrepared(int index, const QVariant& prepared)
{
    Entry& entry = m_entries[size_t(index)];
    entry.prepared = prepared;
    entry.ready = true;
    if (index == m_next) {
        scheduleNext();
    }
}

bool PinRestoreQueue::isBusy() const
{
    // A step queued, a pin made and not shown yet, or a shown one not exposed yet.
    return m_posted || m_later.prepare || m_later.show || m_exposeWatch || m_exposeWait.isActive();
}

void PinRestoreQueue::scheduleNext()
{
    if (!m_running || isBusy()) {
        return;
    }
    if (m_next >= int(m_entries.size())) {
        finish(true);
        return;
    }
    // Otherwise its picture is still being read: onPrepared() comes back here.
    if (m_entries[size_t(m_next)].ready) {
        post(&PinRestoreQueue::openNext);
    }
}

void PinRestoreQueue::post(void (PinRestoreQueue::*step)())
{
    m_posted = true;
    TurnQueue::post(this, [this, step] {
        m_posted = false;
        if (m_running) {
            (this->*step)();
        }
    });
}

void PinRestoreQueue::openNext()
{
    Entry& entry = m_entries[size_t(m_next)];
    const QVariant prepared = std::exchange(entry.prepared, QVariant());
    Later later;
    if (!m_open(entry.item, prepared, &later)) {
        finish(false);
        return;
    }
    ++m_next;
    prepareAhead();
    m_later = std::move(later);
    m_madeAt.start();
    if (m_later.prepare) {
        post(&PinRestoreQueue::prepareMade);
        return;
    }
    if (m_later.show) {
        m_showTurn.start(kShowAfterMs);
        return;
    }
    scheduleNext();
}

void PinRestoreQueue::prepareMade()
{
    if (const auto prepare = std::exchange(m_later.prepare, {})) {
        prepare();
    }
    if (m_later.show) {
        m_showTurn.start(int(qMax<qint64>(0, kShowAfterMs - m_madeAt.elapsed())));
        return;
    }
    scheduleNext();
}

void PinRestoreQueue::showMade()
{
    QWindow* shown = nullptr;
    if (const auto show = std::exchange(m_later.show, {})) {
        shown = show();
    }
    if (shown && !shown->isExposed()) {
        watchExpose(shown);
        return;
    }
    scheduleNext();
}

void PinRestoreQueue::watchExpose(QWindow* window)
{
    m_exposeWatch = new ExposeWatch(window, [this] { onShownExposed(); });
    m_exposeWait.start();
}

void PinRestoreQueue::onShownExposed()
{
    m_exposeWait.stop();
    if (m_exposeWatch) {
        m_exposeWatch->deleteLater();
        m_exposeWatch = nullptr;
    }
    scheduleNext();
}

void PinRestoreQueue::finish(bool ok)
{
    m_running = false;
    m_showTurn.stop();
    m_exposeWait.stop();
    delete m_exposeWatch.data();
    m_later.prepare = {};
    if (const auto show = std::exchange(m_later.show, {})) {
        show();
    }
    emit sigFinished(ok);
}

#include "pins/PinRestoreQueue.h"

#include "base/ThreadWorker.h"
#include "pins/PinWindowKind.h"
#include "platform/kits/ThreadPriority.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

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

} // namespace

PinRestoreQueue::PinRestoreQueue(QList<PinDataItem> items, KindOf kindOf, Open open, QObject* parent)
    : QObject(parent), m_kindOf(std::move(kindOf)), m_open(std::move(open))
{
    m_entries.reserve(size_t(items.size()));
    for (PinDataItem& item : items) {
        m_entries.push_back(Entry{std::move(item), nullptr, false, QVariant()});
    }
    // A zero timer fires once the window system's events are handled: input and painting go
    // before the next pin.
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &PinRestoreQueue::openNext);
    m_showTurn.setSingleShot(true);
    m_showTurn.setInterval(kShowAfterMs);
    m_showTurn.setTimerType(Qt::PreciseTimer);
    connect(&m_showTurn, &QTimer::timeout, this, &PinRestoreQueue::showMade);
}

PinRestoreQueue::~PinRestoreQueue()
{
    if (const auto show = std::exchange(m_show, {})) {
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

void PinRestoreQueue::scheduleNext()
{
    // A pin made but not shown yet: showMade() comes back here.
    if (!m_running || m_show) {
        return;
    }
    if (m_next >= int(m_entries.size())) {
        finish(true);
        return;
    }
    // Otherwise its picture is still being read: onPrepared() comes back here.
    if (m_entries[size_t(m_next)].ready) {
        m_turn.start();
    }
}

void PinRestoreQueue::openNext()
{
    if (!m_running) {
        return;
    }
    Entry& entry = m_entries[size_t(m_next)];
    const QVariant prepared = std::exchange(entry.prepared, QVariant());
    std::function<void()> show;
    if (!m_open(entry.item, prepared, &show)) {
        finish(false);
        return;
    }
    ++m_next;
    prepareAhead();
    if (show) {
        m_show = std::move(show);
        m_showTurn.start();
        return;
    }
    scheduleNext();
}

void PinRestoreQueue::showMade()
{
    if (const auto show = std::exchange(m_show, {})) {
        show();
    }
    scheduleNext();
}

void PinRestoreQueue::finish(bool ok)
{
    m_running = false;
    m_turn.stop();
    m_showTurn.stop();
    if (const auto show = std::exchange(m_show, {})) {
        show();
    }
    emit sigFinished(ok);
}

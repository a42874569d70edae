#include "stat/JuxTrack.h"

#include <QDateTime>
#include <QDebug>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

struct JuxTrack::Private
{
    // Guards everything below but the sinks.
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<JuxTrackRecord> pending;
    quint64 made = 0;
    quint64 delivered = 0;
    quint64 dropped = 0;
    bool overflowLogged = false;
    bool stopping = false;
    std::thread worker;
    const bool* enabled = nullptr;
    QJsonObject identity;

    // Recursive: a sink may add or remove sinks while it runs.
    std::recursive_mutex sinksMutex;
    std::map<int, Sink> sinks;
    int nextSinkId = 1;
    std::atomic<int> sinkCount{0};

    void run();
    void deliver(const JuxTrackRecord& record);
};

void JuxTrack::Private::deliver(const JuxTrackRecord& record)
{
    std::lock_guard<std::recursive_mutex> lock(sinksMutex);
    // A sink removed by an earlier one during this record is skipped.
    const std::map<int, Sink> snapshot = sinks;
    for (const auto& entry : snapshot) {
        if (sinks.count(entry.first) == 0) {
            continue;
        }
        try {
            entry.second(record);
        } catch (...) {
            // The callers are promised that no failure reaches them; a failing sink only loses
            // its own record.
        }
    }
}

void JuxTrack::Private::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !pending.empty(); });
        if (stopping) {
            return;
        }
        JuxTrackRecord record = std::move(pending.front());
        pending.pop_front();
        lock.unlock();
        deliver(record);
        lock.lock();
        ++delivered;
        if (pending.empty()) {
            overflowLogged = false;
        }
        idle.notify_all();
    }
}

JuxTrack* JuxTrack::instance()
{
    // Never destroyed: a sink still running at exit would otherwise hold the exit up, and
    // records made during static destruction would reach a dead tracker.
    static JuxTrack* tracker = new JuxTrack;
    return tracker;
}

JuxTrack::JuxTrack() : d(std::make_unique<Private>()) {}

JuxTrack::~JuxTrack()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    if (d->worker.joinable()) {
        d->worker.join();
    }
}

void JuxTrack::init(const InitParams& params)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->enabled = params.enabled;
}

void JuxTrack::identifier(const QJsonObject& identity)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->identity = identity;
}

QJsonObject JuxTrack::currentIdentifier() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->identity;
}

void JuxTrack::trackEvent(const QString& name, const QJsonObject& properties)
{
    JuxTrackRecord entry;
    entry.kind = JuxTrackRecord::Event;
    entry.name = name;
    entry.properties = properties;
    record(std::move(entry));
}

void JuxTrack::trackFailure(const QString& category, const QString& reason, const QString& detail)
{
    JuxTrackRecord entry;
    entry.kind = JuxTrackRecord::Failure;
    entry.name = category;
    entry.properties = {{QStringLiteral("Reason"), reason}, {QStringLiteral("Detail"), detail}};
    record(std::move(entry));
}

void JuxTrack::record(JuxTrackRecord entry)
{
    if (d->sinkCount.load() == 0) {
        return;
    }
    std::unique_lock<std::mutex> lock(d->mutex);
    if (d->enabled && !*d->enabled) {
        return;
    }
    if (d->stopping) {
        return;
    }
    if (d->pending.size() >= static_cast<size_t>(kMaxPending)) {
        ++d->dropped;
        if (!d->overflowLogged) {
            d->overflowLogged = true;
            lock.unlock();
            qWarning() << "[JuxTrack::record] Delivery queue full, dropping records";
        }
        return;
    }
    entry.identifier = d->identity;
    entry.msecsSinceEpoch = QDateTime::currentMSecsSinceEpoch();
    d->pending.push_back(std::move(entry));
    ++d->made;
    if (!d->worker.joinable()) {
        d->worker = std::thread([this] { d->run(); });
    }
    lock.unlock();
    d->wake.notify_one();
}

int JuxTrack::addSink(Sink sink)
{
    std::lock_guard<std::recursive_mutex> lock(d->sinksMutex);
    if (!sink) {
        return 0;
    }
    const int id = d->nextSinkId++;
    d->sinks.emplace(id, std::move(sink));
    d->sinkCount.store(static_cast<int>(d->sinks.size()));
    return id;
}

void JuxTrack::removeSink(int id)
{
    std::lock_guard<std::recursive_mutex> lock(d->sinksMutex);
    d->sinks.erase(id);
    d->sinkCount.store(static_cast<int>(d->sinks.size()));
}

bool JuxTrack::waitForDelivery(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    const quint64 target = d->made;
    return d->idle.wait_for(lock, std::chrono::milliseconds(qMax(0, timeoutMs)),
                            [this, target] { return d->delivered >= target || d->stopping; });
}

quint64 JuxTrack::droppedCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->dropped;
}

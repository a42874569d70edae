#include "platform/capture/ProducerSession.h"

#include "platform/capture/FrameCadence.h"
#include "platform/capture/ReaderCadence.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace velmo::platform {

ProducerSession::ProducerSession(std::unique_ptr<FrameProducer> producer, std::shared_ptr<FramePool> pool)
    : m_worker(std::make_shared<Worker>())
{
    m_worker->producer = std::move(producer);
    m_worker->pool = pool;
    if (!m_worker->producer || !pool) {
        throw CaptureError(CaptureErrorCode::InvalidArgument,
                           QStringLiteral("Session needs a source and a pool"));
    }
}

ProducerSession::~ProducerSession()
{
    close();
}

void ProducerSession::startCapture()
{
    if (m_worker->stop) {
        throw CaptureError(CaptureErrorCode::Closed, QStringLiteral("The capture session has been closed"));
    }
    if (m_started.exchange(true)) {
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("The capture session is already started"));
    }
    auto pool = m_worker->pool.lock();
    if (!pool || pool->isClosed()) {
        throw CaptureError(CaptureErrorCode::Closed, QStringLiteral("The frame pool has been closed"));
    }
    FrameProducer* producer = m_worker->producer.get();
    pool->setWakeCallback([producer] { producer->wake(); });
    std::shared_ptr<Worker> worker = m_worker;
    m_thread = LateThreads::start([worker] { worker->run(); },
                                  [worker] {
                                      worker->stop = true;
                                      worker->producer->wake();
                                  });
}

void ProducerSession::setCursorCaptureEnabled(bool enabled)
{
    m_worker->producer->setCursorCapture(enabled);
}

void ProducerSession::setDirtyRegionMode(DirtyRegionMode mode)
{
    m_worker->producer->setDirtyRegionMode(mode);
}

void ProducerSession::setReaderInterval(std::chrono::microseconds interval)
{
    m_worker->readerIntervalUs = std::max<qint64>(0, interval.count());
    m_worker->producer->wake();
}

void ProducerSession::frameRead()
{
    m_worker->lastReadNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(FrameCadence::Clock::now().time_since_epoch())
            .count();
    // The next frame's time moves with the read.
    m_worker->producer->wake();
}

void ProducerSession::close()
{
    m_worker->stop = true;
    m_worker->producer->wake();
    // Closed from its own frame handler, the worker ends by itself once the handler returns.
    if (!m_thread.isCurrentThread()) {
        m_thread.waitEnded(-1);
    }
    if (auto pool = m_worker->pool.lock()) {
        pool->setWakeCallback(nullptr);
    }
}

void ProducerSession::Worker::run()
{
    using Clock = FrameCadence::Clock;
    try {
        producer->open();
    } catch (const CaptureError& e) {
        qWarning().noquote() << "[ProducerSession::Worker::run] Capture source failed to open:" << e.message();
        return;
    }
    bool wanted = true; // the first frame follows the start at once
    bool demanded = true;
    FrameCadence cadence(kFrameInterval);
    std::optional<ReaderCadence> reader;
    qint64 intervalUs = 0;
    while (!stop) {
        if (readerIntervalUs != intervalUs) {
            intervalUs = readerIntervalUs;
            const std::chrono::microseconds interval(intervalUs);
            // A third of an interval leaves a grab time to finish before the read.
            reader = intervalUs > 0 ? std::make_optional<ReaderCadence>(interval, interval / 3) : std::nullopt;
        }
        if (reader && lastReadNs != 0) {
            reader->frameRead(Clock::time_point(std::chrono::nanoseconds(lastReadNs.load())));
        }
        int timeoutMs = producer->detectsChanges() ? -1 : kSteadyIntervalMs;
        {
            auto frames = pool.lock();
            if (!frames || frames->isClosed()) {
                break;
            }
            if (frames->takeDemand()) {
                wanted = demanded = true;
            }
            if (wanted) {
                const Clock::time_point now = Clock::now();
                const auto wait =
                    std::max(cadence.waitFrom(now), reader ? reader->waitFrom(now) : Clock::duration::zero());
                if (!demanded && wait > Clock::duration::zero()) {
                    // Rounded up: the cadence absorbs the part of a millisecond.
                    timeoutMs = FrameCadence::waitMs(wait);
                } else if (auto storage = frames->acquireBuffer()) {
                    cadence.frameStarted(now);
                    if (reader) {
                        reader->frameStarted(now);
                    }
                    FrameInfo info;
                    bool drawn = false;
                    try {
                        drawn = producer->produce(*storage, info);
                    } catch (const CaptureError& e) {
                        qWarning().noquote() << "[ProducerSession::Worker::run] Frame failed:" << e.message();
                    }
                    wanted = demanded = false;
                    if (drawn) {
                        frames->deliver(std::move(storage), std::move(info));
                        if (reader) {
                            reader->frameTook(Clock::now() - now);
                        }
                    } else {
                        frames->returnStorage(std::move(storage));
                    }
                    continue;
                }
                // every buffer is queued or held: a returned buffer wakes us
            }
        }
        const auto result = producer->waitForChange(timeoutMs);
        if (result == FrameProducer::WaitResult::Changed ||
            (result == FrameProducer::WaitResult::TimedOut && !producer->detectsChanges())) {
            wanted = true;
        }
    }
}

} // namespace velmo::platform

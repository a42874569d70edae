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
    : m_producer(std::move(producer)), m_pool(pool)
{
    if (!m_producer || !pool) {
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
    if (m_stop) {
        throw CaptureError(CaptureErrorCode::Closed, QStringLiteral("The capture session has been closed"));
    }
    if (m_started.exchange(true)) {
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("The capture session is already started"));
    }
    auto pool = m_pool.lock();
    if (!pool || pool->isClosed()) {
        throw CaptureError(CaptureErrorCode::Closed, QStringLiteral("The frame pool has been closed"));
    }
    FrameProducer* producer = m_producer.get();
    pool->setWakeCallback([producer] { producer->wake(); });
    m_thread = std::thread([this] { run(); });
}

void ProducerSession::setCursorCaptureEnabled(bool enabled)
{
    m_producer->setCursorCapture(enabled);
}

void ProducerSession::setDirtyRegionMode(DirtyRegionMode mode)
{
    m_producer->setDirtyRegionMode(mode);
}

void ProducerSession::setReaderInterval(std::chrono::microseconds interval)
{
    m_readerIntervalUs = std::max<qint64>(0, interval.count());
    m_producer->wake();
}

void ProducerSession::frameRead()
{
    m_lastReadNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(FrameCadence::Clock::now().time_since_epoch())
            .count();
    // The next frame's time moves with the read.
    m_producer->wake();
}

void ProducerSession::close()
{
    m_stop = true;
    if (m_thread.joinable()) {
        m_producer->wake();
        if (m_thread.get_id() == std::this_thread::get_id()) {
            m_thread.detach(); // closed from its own frame handler: the loop ends by itself
        } else {
            m_thread.join();
        }
    }
    if (auto pool = m_pool.lock()) {
        pool->setWakeCallback(nullptr);
    }
}

void ProducerSession::run()
{
    using Clock = FrameCadence::Clock;
    try {
        m_producer->open();
    } catch (const CaptureError& e) {
        qWarning().noquote() << "[ProducerSession::run] Capture source failed to open:" << e.message();
        return;
    }
    bool wanted = true; // the first frame follows the start at once
    bool demanded = true;
    FrameCadence cadence(kFrameInterval);
    std::optional<ReaderCadence> reader;
    qint64 readerIntervalUs = 0;
    while (!m_stop) {
        if (m_readerIntervalUs != readerIntervalUs) {
            readerIntervalUs = m_readerIntervalUs;
            const std::chrono::microseconds interval(readerIntervalUs);
            // A third of an interval leaves a grab time to finish before the read.
            reader = readerIntervalUs > 0 ? std::make_optional<ReaderCadence>(interval, interval / 3)
                                          : std::nullopt;
        }
        if (reader && m_lastReadNs != 0) {
            reader->frameRead(Clock::time_point(std::chrono::nanoseconds(m_lastReadNs.load())));
        }
        int timeoutMs = m_producer->detectsChanges() ? -1 : kSteadyIntervalMs;
        {
            auto pool = m_pool.lock();
            if (!pool || pool->isClosed()) {
                break;
            }
            if (pool->takeDemand()) {
                wanted = demanded = true;
            }
            if (wanted) {
                const Clock::time_point now = Clock::now();
                const auto wait =
                    std::max(cadence.waitFrom(now), reader ? reader->waitFrom(now) : Clock::duration::zero());
                if (!demanded && wait > Clock::duration::zero()) {
                    // Rounded up: the cadence absorbs the part of a millisecond.
                    timeoutMs = FrameCadence::waitMs(wait);
                } else if (auto storage = pool->acquireBuffer()) {
                    cadence.frameStarted(now);
                    if (reader) {
                        reader->frameStarted(now);
                    }
                    FrameInfo info;
                    bool drawn = false;
                    try {
                        drawn = m_producer->produce(*storage, info);
                    } catch (const CaptureError& e) {
                        qWarning().noquote() << "[ProducerSession::run] Frame failed:" << e.message();
                    }
                    wanted = demanded = false;
                    if (drawn) {
                        pool->deliver(std::move(storage), std::move(info));
                        if (reader) {
                            reader->frameTook(Clock::now() - now);
                        }
                    } else {
                        pool->returnStorage(std::move(storage));
                    }
                    continue;
                }
                // every buffer is queued or held: a returned buffer wakes us
            }
        }
        const auto result = m_producer->waitForChange(timeoutMs);
        if (result == FrameProducer::WaitResult::Changed ||
            (result == FrameProducer::WaitResult::TimedOut && !m_producer->detectsChanges())) {
            wanted = true;
        }
    }
}

} // namespace velmo::platform

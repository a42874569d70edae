#include "JuxAsyncEncoder.h"

#include "JuxH264EncodeSession.h"
#include "JuxImageFrameConverter.h"
#include "JuxLiveEncoderThreads.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <chrono>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

JuxAsyncEncoder::JuxAsyncEncoder(Params params)
    : m_params(std::move(params)), m_session(std::make_unique<JuxH264EncodeSession>()),
      m_backlog(m_params.queueLimit, m_params.backlogMaxMs, m_params.fragmented ? m_params.fragmentMaxMs : 0)
{
    m_params.queueLimit = std::max(1, m_params.queueLimit);
    m_params.workerCount = m_params.workerCount > 0 ? std::min(m_params.workerCount, 16)
                                                    : std::clamp(QThread::idealThreadCount(), 1, 4);

    JuxH264EncodeSession::Settings settings(m_params.frameSize, m_params.frameRate, m_params.quality,
                                            m_params.hardwareAcceleration, m_params.keyframeInterval,
                                            m_params.framesPerFragment, m_params.fragmented);
    settings.threads = m_params.encoderThreads > 0
                           ? m_params.encoderThreads
                           : JuxLiveEncoderThreads::forPictures(m_params.frameSize, m_params.frameRate,
                                                                JuxLiveEncoderThreads::usableCores());
    settings.live = true;
    if (!m_session->open(m_params.outputPath, settings)) {
        qWarning() << "[JuxAsyncEncoder::JuxAsyncEncoder] The encoder could not be opened";
        m_closed = true;
        return;
    }
    m_opened = true;
    m_hardware = m_session->usingHardware();
    for (int i = 0; i < m_params.workerCount; ++i) {
        m_workers.emplace_back([this] { convertLoop(); });
    }
    m_encoder = std::thread([this] { encodeLoop(); });
}

JuxAsyncEncoder::~JuxAsyncEncoder()
{
    waitForClosed();
}

bool JuxAsyncEncoder::isValid() const
{
    return m_opened;
}

bool JuxAsyncEncoder::isUsingHardwareAcceleration() const
{
    return m_hardware;
}

bool JuxAsyncEncoder::isBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closeRequested || m_closed || m_failed || !m_backlog.canAccept(steadyMs());
}

quint64 JuxAsyncEncoder::addFrame(int index, const QImage& image)
{
    if (image.isNull() || isBusy()) {
        return Refused;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backlog.accepted(steadyMs());
    const qint64 given = m_nextIndex++;
    if (given != index) {
        qWarning() << "[JuxAsyncEncoder::addFrame] Picture" << index << "queued as" << given;
    }
    // QImage is shared implicitly: the caller may reuse its buffer, which then detaches.
    m_pending.push_back(Pending{given, image});
    m_workAvailable.notify_one();
    return static_cast<quint64>(given);
}

bool JuxAsyncEncoder::drainedLocked() const
{
    return m_pending.empty() && m_ready.empty() && m_converting == 0 && !m_encoding;
}

bool JuxAsyncEncoder::isAllWorkersIdle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return drainedLocked();
}

void JuxAsyncEncoder::requestClose()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closeRequested = true;
    m_workAvailable.notify_all();
    m_frameReady.notify_all();
}

bool JuxAsyncEncoder::isClosed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

bool JuxAsyncEncoder::waitForClosed()
{
    requestClose();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_closedChanged.wait(lock, [this] { return m_closed; });
    }
    for (auto& worker : m_workers) {
        if (worker.joinable()) {
            worker.join();
        }
    }
    if (m_encoder.joinable()) {
        m_encoder.join();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opened && !m_failed;
}

void JuxAsyncEncoder::convertLoop()
{
    JuxImageFrameConverter converter(m_params.frameSize, m_session->codedSize(), m_session->inputFormat());
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_workAvailable.wait(lock, [this] { return !m_pending.empty() || m_closeRequested; });
        if (m_pending.empty()) {
            return; // closing and nothing left
        }
        Pending job = std::move(m_pending.front());
        m_pending.pop_front();
        ++m_converting;
        lock.unlock();
        AVFrame* frame = converter.convert(job.image, job.index);
        job.image = QImage();
        lock.lock();
        --m_converting;
        m_ready[job.index] = frame;
        m_frameReady.notify_all();
    }
}

void JuxAsyncEncoder::flushIfDueLocked(std::unique_lock<std::mutex>& lock)
{
    const qint64 due = m_backlog.flushDueAt();
    if (due < 0 || steadyMs() < due) {
        return;
    }
    lock.unlock();
    const bool flushed = m_session->flushFragment();
    lock.lock();
    if (!flushed) {
        qWarning() << "[JuxAsyncEncoder::flushIfDueLocked] The fragment could not be written";
    }
    m_backlog.flushed();
}

void JuxAsyncEncoder::encodeLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const auto workOrEnd = [this] {
            return m_ready.count(m_nextToEncode) != 0 || (m_closeRequested && drainedLocked());
        };
        const qint64 due = m_backlog.flushDueAt();
        if (due < 0) {
            m_frameReady.wait(lock, workOrEnd);
        } else if (!m_frameReady.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(0, due - steadyMs())),
                                          workOrEnd)) {
            // Nothing came in time: the fragment goes to disk without waiting for more pictures.
            flushIfDueLocked(lock);
            continue;
        }
        auto it = m_ready.find(m_nextToEncode);
        if (it == m_ready.end()) {
            break; // closing, everything encoded
        }
        AVFrame* frame = it->second;
        m_ready.erase(it);
        m_encoding = true;
        const bool failedBefore = m_failed;
        lock.unlock();
        bool ok = false;
        if (frame && !failedBefore) {
            ok = m_session->encode(frame);
        }
        av_frame_free(&frame);
        lock.lock();
        m_encoding = false;
        m_backlog.finished(ok);
        if (!ok && !failedBefore) {
            qWarning() << "[JuxAsyncEncoder::encodeLoop] Picture" << m_nextToEncode << "could not be encoded";
            m_failed = true;
        }
        ++m_nextToEncode;
        m_frameReady.notify_all();
        if (ok) {
            flushIfDueLocked(lock);
        }
    }
    lock.unlock();
    const bool finished = m_session->finish();
    lock.lock();
    m_failed = m_failed || !finished;
    m_closed = true;
    m_closedChanged.notify_all();
}

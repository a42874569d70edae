#include "support/fakes/FakeCameraCapture.h"

#include <QThread>

#include <chrono>

namespace velmo::test {

class FakeCameraCapture::Stream : public platform::CameraStream
{
public:
    explicit Stream(FakeCameraCapture& owner) : m_owner(owner) { ++m_owner.m_openStreams; }
    ~Stream() override
    {
        --m_owner.m_openStreams;
        ++m_owner.m_closed;
    }

    Read read(QImage* frame, QString* error, int timeoutMs) override
    {
        ++m_owner.m_readsStarted;
        const Read result = readScripted(frame, error, timeoutMs);
        ++m_owner.m_readsReturned;
        return result;
    }

private:
    Read readScripted(QImage* frame, QString* error, int timeoutMs)
    {
        int seen = m_owner.m_largestTimeout.load();
        while (seen < timeoutMs && !m_owner.m_largestTimeout.compare_exchange_weak(seen, timeoutMs)) {
        }
        Script script;
        {
            std::unique_lock<std::mutex> lock(m_owner.m_mutex);
            if (m_owner.m_stuck) {
                ++m_owner.m_stuckReads;
                m_owner.m_unstuck.wait(lock, [this] { return !m_owner.m_stuck; });
                --m_owner.m_stuckReads;
            }
            script = m_owner.m_script;
        }
        if (script.framesBeforeFailure >= 0 && m_delivered >= script.framesBeforeFailure) {
            *error = script.readError;
            return Read::Failed;
        }
        if (script.picture.isNull()) {
            QThread::msleep(ulong(timeoutMs));
            return Read::NoFrame;
        }
        QThread::msleep(ulong(qMin(script.frameIntervalMs, timeoutMs)));
        *frame = script.picture;
        ++m_delivered;
        return Read::Frame;
    }

    FakeCameraCapture& m_owner;
    int m_delivered = 0;
};

FakeCameraCapture::FakeCameraCapture()
{
    platform::CameraCapture::setBackendForTest(this);
}

FakeCameraCapture::~FakeCameraCapture()
{
    setStuck(false);
    while (m_openStreams.load() > 0) {
        QThread::msleep(1);
    }
    platform::CameraCapture::setBackendForTest(nullptr);
}

void FakeCameraCapture::setScript(const Script& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script = script;
}

void FakeCameraCapture::setStuck(bool stuck)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stuck = stuck;
    m_unstuck.notify_all();
}

QStringList FakeCameraCapture::openedIds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opened;
}

std::unique_ptr<platform::CameraStream> FakeCameraCapture::open(const QString& deviceId, QString* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_opened.append(deviceId);
    if (!m_script.openError.isEmpty()) {
        *error = m_script.openError;
        return nullptr;
    }
    return std::make_unique<Stream>(*this);
}

} // namespace velmo::test

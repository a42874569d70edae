#include "JuxAsyncH264ExportEncoder.h"

#include "platform/media/avcodec/h264Encoder.h"

#include <QDebug>

#include <memory>

extern "C" {
#include <libavutil/frame.h>
}

void JuxAsyncH264ExportEncoder::FrameFree::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

JuxAsyncH264ExportEncoder::JuxAsyncH264ExportEncoder(ExportEncoderSettings settings)
    : m_settings(std::move(settings))
{
    start();
    QMutexLocker lock(&m_mutex);
    while (!m_readyFlag)
        m_ready.wait(&m_mutex);
}

JuxAsyncH264ExportEncoder::~JuxAsyncH264ExportEncoder()
{
    if (isRunning())
        abort();
    wait();
}

bool JuxAsyncH264ExportEncoder::isUsable()
{
    QMutexLocker lock(&m_mutex);
    return m_encoderValid && !m_failed;
}

bool JuxAsyncH264ExportEncoder::hasFailed()
{
    QMutexLocker lock(&m_mutex);
    return m_failed;
}

bool JuxAsyncH264ExportEncoder::takesEntryLocked() const
{
    const size_t limit = size_t(std::max(1, m_settings.queueLimit));
    return m_encoderValid && !m_failed && !m_finishing && !m_aborted && m_queue.size() < limit;
}

bool JuxAsyncH264ExportEncoder::enqueueFrame(quint64 frameIndex, const QImage& image)
{
    QMutexLocker lock(&m_mutex);
    if (!takesEntryLocked())
        return false;
    m_queue.push_back({frameIndex, image.copy(), nullptr});
    m_frameAvailable.wakeOne();
    return true;
}

bool JuxAsyncH264ExportEncoder::takesAsIs(const AVFrame* picture)
{
    QMutexLocker lock(&m_mutex);
    return m_encoderValid &&
           h264Encoder::takesAsIs(picture, m_settings.frameSize, m_codedSize, m_inputFormat);
}

bool JuxAsyncH264ExportEncoder::enqueuePicture(quint64 frameIndex, const AVFrame* picture)
{
    QMutexLocker lock(&m_mutex);
    if (!takesEntryLocked())
        return false;
    std::unique_ptr<AVFrame, FrameFree> held(av_frame_clone(picture));
    if (!held)
        return false;
    m_queue.push_back({frameIndex, QImage(), std::move(held)});
    m_frameAvailable.wakeOne();
    return true;
}

bool JuxAsyncH264ExportEncoder::finish()
{
    {
        QMutexLocker lock(&m_mutex);
        m_finishing = true;
        m_frameAvailable.wakeAll();
    }
    wait();
    QMutexLocker lock(&m_mutex);
    return m_encoderValid && !m_failed && !m_aborted;
}

void JuxAsyncH264ExportEncoder::abort()
{
    {
        QMutexLocker lock(&m_mutex);
        m_finishing = true;
        m_aborted = true;
        m_queue.clear();
        m_frameAvailable.wakeAll();
    }
    wait();
}

void JuxAsyncH264ExportEncoder::run()
{
    h264Encoder::Params params;
    params.hardwareAcceleration = m_settings.hardwareAcceleration;
    params.frameSize = m_settings.frameSize;
    params.pixelFormat = m_settings.imageFormat;
    params.outputPath = m_settings.outputPath;
    params.frameRate = m_settings.fps;
    params.quality = m_settings.quality;
    params.fragmented = false;
    // The export has the machine to itself, as the ffmpeg program would.
    params.threads = 0;
    auto encoder = std::make_unique<h264Encoder>(params);
    bool usable;
    {
        QMutexLocker lock(&m_mutex);
        m_encoderValid = encoder->isValid();
        m_codedSize = encoder->codedSize();
        m_inputFormat = encoder->inputFormat();
        m_readyFlag = true;
        m_ready.wakeAll();
        usable = m_encoderValid && !m_failed;
    }
    if (!usable) {
        qWarning() << "[JuxAsyncH264ExportEncoder::run] Failed to initialize H264 encoder";
        return;
    }
    for (;;) {
        Entry entry;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_finishing && !m_aborted)
                m_frameAvailable.wait(&m_mutex);
            if (m_aborted || (m_finishing && m_queue.empty()))
                break;
            entry = std::move(m_queue.front());
            m_queue.pop_front();
        }
        const quint64 taken = entry.picture ? encoder->addPicture(entry.frameIndex, entry.picture.get())
                                            : encoder->addFrame(entry.frameIndex, entry.image);
        const quint64 index = entry.frameIndex;
        entry = Entry();
        if (taken == 0) {
            qWarning() << "[JuxAsyncH264ExportEncoder::run] Failed to encode frame" << index;
            QMutexLocker lock(&m_mutex);
            m_failed = true;
            m_finishing = true;
            m_queue.clear();
            m_frameAvailable.wakeAll();
            break;
        }
    }
    encoder->close();
}

#include "h264Encoder.h"

#include "JuxH264EncodeSession.h"
#include "JuxImageFrameConverter.h"

#include <QDebug>

extern "C" {
#include <libavutil/frame.h>
}

h264Encoder::h264Encoder(const Params& params) : m_session(std::make_unique<JuxH264EncodeSession>())
{
    JuxH264EncodeSession::Settings settings(params.frameSize, params.frameRate, params.quality,
                                            params.hardwareAcceleration, 0, 0, params.fragmented);
    settings.threads = params.threads;
    if (m_session->open(params.outputPath, settings)) {
        m_converter = std::make_unique<JuxImageFrameConverter>(params.frameSize, m_session->codedSize(),
                                                               m_session->inputFormat());
    }
}

h264Encoder::~h264Encoder() = default;

bool h264Encoder::isValid() const
{
    return m_session->isOpen();
}

bool h264Encoder::isUsingHardwareAcceleration() const
{
    return m_session->isOpen() && m_session->usingHardware();
}

quint64 h264Encoder::addFrame(quint64 index, const QImage& image)
{
    if (!m_session->isOpen() || static_cast<qint64>(index) <= m_lastIndex || index > (quint64(1) << 62)) {
        qWarning() << "[h264Encoder::addFrame] Refused picture" << index;
        return 0;
    }
    AVFrame* frame = m_converter->convert(image, static_cast<qint64>(index));
    const bool ok = frame && m_session->encode(frame);
    av_frame_free(&frame);
    if (!ok) {
        return 0;
    }
    m_lastIndex = static_cast<qint64>(index);
    return ++m_taken;
}

bool h264Encoder::close()
{
    return m_session->finish();
}

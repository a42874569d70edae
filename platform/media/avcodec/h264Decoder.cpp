#include "h264Decoder.h"

#include "JuxVideoFrameReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

h264Decoder::h264Decoder(const QString& path, const H264DecodeParams& params)
    : m_reader(std::make_unique<JuxVideoFrameReader>())
{
    m_reader->open(path, params.codecName.toUtf8(), params.hardwareDevice.toUtf8());
}

h264Decoder::~h264Decoder() = default;

bool h264Decoder::isSupported()
{
    return avcodec_find_decoder(AV_CODEC_ID_H264) != nullptr;
}

H264DecodeParams h264Decoder::PreferH264DecodeParams(bool preferHardware)
{
    H264DecodeParams params;
    if (preferHardware) {
        AVBufferRef* device = nullptr;
        if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) >= 0) {
            params.hardwareDevice = QStringLiteral("vaapi");
        }
        av_buffer_unref(&device);
    }
    return params;
}

void h264Decoder::close()
{
    m_reader->close();
}

bool h264Decoder::isValid() const
{
    return m_reader->isOpen();
}

QImage h264Decoder::decodeFrame(int index)
{
    return m_reader->frame(index);
}

QSize h264Decoder::getFrameSize() const
{
    return m_reader->frameSize();
}

double h264Decoder::getFPS() const
{
    return m_reader->fps();
}

int h264Decoder::getFrameCount() const
{
    return m_reader->frameCount();
}

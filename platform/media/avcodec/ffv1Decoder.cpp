#include "ffv1Decoder.h"

#include "JuxVideoFrameReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

ffv1Decoder::ffv1Decoder(const QString& path) : m_reader(std::make_unique<JuxVideoFrameReader>())
{
    m_reader->open(path, QByteArrayLiteral("ffv1"), QByteArray());
}

ffv1Decoder::~ffv1Decoder() = default;

bool ffv1Decoder::isSupported()
{
    return avcodec_find_decoder(AV_CODEC_ID_FFV1) != nullptr;
}

void ffv1Decoder::close()
{
    m_reader->close();
}

bool ffv1Decoder::isValid() const
{
    return m_reader->isOpen();
}

QImage ffv1Decoder::decodeFrame(int index)
{
    return m_reader->frame(index);
}

QSize ffv1Decoder::getFrameSize() const
{
    return m_reader->frameSize();
}

double ffv1Decoder::getFPS() const
{
    return m_reader->fps();
}

int ffv1Decoder::getFrameCount() const
{
    return m_reader->frameCount();
}

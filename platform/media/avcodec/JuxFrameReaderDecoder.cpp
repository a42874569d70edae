#include "JuxFrameReaderDecoder.h"

#include "JuxVideoFrameReader.h"

JuxFrameReaderDecoder::JuxFrameReaderDecoder(const QString& path, const QByteArray& codecName,
                                             const QByteArray& hardware)
    : m_reader(std::make_unique<JuxVideoFrameReader>())
{
    m_reader->open(path, codecName, hardware);
}

JuxFrameReaderDecoder::~JuxFrameReaderDecoder() = default;

void JuxFrameReaderDecoder::close()
{
    m_reader->close();
}

bool JuxFrameReaderDecoder::isValid() const
{
    return m_reader->isOpen();
}

QImage JuxFrameReaderDecoder::decodeFrame(int index)
{
    return m_reader->frame(index);
}

AVFrame* JuxFrameReaderDecoder::decodePicture(int index)
{
    return m_reader->picture(index);
}

QImage JuxFrameReaderDecoder::imageOf(const AVFrame* picture)
{
    return m_reader->image(picture);
}

QSize JuxFrameReaderDecoder::getFrameSize() const
{
    return m_reader->frameSize();
}

double JuxFrameReaderDecoder::getFPS() const
{
    return m_reader->fps();
}

int JuxFrameReaderDecoder::getFrameCount() const
{
    return m_reader->frameCount();
}

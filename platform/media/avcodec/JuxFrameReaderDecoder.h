#pragma once

#include "JuxAVCodecDecoder.h"

#include <QByteArray>
#include <QString>

#include <memory>

class JuxVideoFrameReader;

// A decoder over one video stream of a given codec, read through JuxVideoFrameReader.
class JUXAVCODEC_EXPORT JuxFrameReaderDecoder : public JuxAVCodecDecoder
{
public:
    ~JuxFrameReaderDecoder() override;

    void close() override;
    bool isValid() const override;
    QImage decodeFrame(int index) override;
    AVFrame* decodePicture(int index) override;
    QImage imageOf(const AVFrame* picture) override;
    QSize getFrameSize() const override;
    double getFPS() const override;
    int getFrameCount() const override;

protected:
    JuxFrameReaderDecoder(const QString& path, const QByteArray& codecName, const QByteArray& hardware);

private:
    std::unique_ptr<JuxVideoFrameReader> m_reader;
};

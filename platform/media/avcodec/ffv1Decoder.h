#pragma once

#include "JuxAVCodecDecoder.h"

#include <QString>

#include <memory>

class JuxVideoFrameReader;

// Lossless FFV1 video (Matroska), read frame by frame.
class JUXAVCODEC_EXPORT ffv1Decoder : public JuxAVCodecDecoder
{
public:
    explicit ffv1Decoder(const QString& path);
    ~ffv1Decoder() override;

    static bool isSupported();

    void close() override;
    bool isValid() const override;
    QImage decodeFrame(int index) override;
    QSize getFrameSize() const override;
    double getFPS() const override;
    int getFrameCount() const override;

private:
    std::unique_ptr<JuxVideoFrameReader> m_reader;
};

#pragma once

#include "JuxAVCodecDecoder.h"

#include <QString>

#include <memory>

class JuxVideoFrameReader;

// The decoder to use for H.264: FFmpeg's decoder name and a hardware device type ("vaapi"),
// the latter empty for software decoding.
struct JUXAVCODEC_EXPORT H264DecodeParams {
    QString codecName = QStringLiteral("h264");
    QString hardwareDevice;
};

class JUXAVCODEC_EXPORT h264Decoder : public JuxAVCodecDecoder
{
public:
    h264Decoder(const QString& path, const H264DecodeParams& params);
    ~h264Decoder() override;

    static bool isSupported();
    // Hardware decoding when asked for and a VAAPI device opens here, else software.
    static H264DecodeParams PreferH264DecodeParams(bool preferHardware);

    void close() override;
    bool isValid() const override;
    QImage decodeFrame(int index) override;
    QSize getFrameSize() const override;
    double getFPS() const override;
    int getFrameCount() const override;

private:
    std::unique_ptr<JuxVideoFrameReader> m_reader;
};

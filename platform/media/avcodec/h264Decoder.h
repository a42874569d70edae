#pragma once

#include "JuxFrameReaderDecoder.h"

// The decoder to use for H.264: FFmpeg's decoder name and a hardware device type ("vaapi"),
// the latter empty for software decoding.
struct JUXAVCODEC_EXPORT H264DecodeParams {
    QString codecName = QStringLiteral("h264");
    QString hardwareDevice;
};

class JUXAVCODEC_EXPORT h264Decoder : public JuxFrameReaderDecoder
{
public:
    h264Decoder(const QString& path, const H264DecodeParams& params);

    static bool isSupported();
    // Hardware decoding when asked for and a VAAPI device opens here, else software.
    static H264DecodeParams PreferH264DecodeParams(bool preferHardware);
};

#pragma once

#include "JuxFrameReaderDecoder.h"

// Lossless FFV1 video (Matroska), read frame by frame.
class JUXAVCODEC_EXPORT ffv1Decoder : public JuxFrameReaderDecoder
{
public:
    explicit ffv1Decoder(const QString& path);

    static bool isSupported();
};

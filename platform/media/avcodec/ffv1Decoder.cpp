#include "ffv1Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

ffv1Decoder::ffv1Decoder(const QString& path) : JuxFrameReaderDecoder(path, QByteArrayLiteral("ffv1"), QByteArray())
{
}

bool ffv1Decoder::isSupported()
{
    return avcodec_find_decoder(AV_CODEC_ID_FFV1) != nullptr;
}

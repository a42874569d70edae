#include "h264Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

h264Decoder::h264Decoder(const QString& path, const H264DecodeParams& params)
    : JuxFrameReaderDecoder(path, params.codecName.toUtf8(), params.hardwareDevice.toUtf8())
{
}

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

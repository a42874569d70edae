#include "ApngAnimationBackend.h"

#include "platform/kits/SerialImageConvert.h"

#include "ImageFrameView.h"

extern "C" {
#include <libavutil/dict.h>
}

int ApngAnimationBackend::deflateLevel(int quality)
{
    return 1 + qBound(0, quality, 100) * 8 / 100;
}

bool ApngAnimationBackend::open(const QString& path, const JuxAnimationSettings& settings)
{
    FFmpegAnimationWriter::Setup setup;
    setup.muxer = "apng";
    setup.codec = AV_CODEC_ID_APNG;
    setup.pixelFormat = AV_PIX_FMT_RGBA;
    setup.frameSize = settings.frameSize;
    setup.frameRate = settings.frameRate;
    av_dict_set(&setup.codecOptions, "pred", "paeth", 0);
    av_dict_set_int(&setup.codecOptions, "compression_level", deflateLevel(settings.quality), 0);
    av_dict_set(&setup.muxerOptions, "plays", "0", 0);
    // The last picture lasts one frame period as well.
    av_dict_set(&setup.muxerOptions, "final_delay",
                QByteArray("1/" + QByteArray::number(settings.frameRate)).constData(), 0);
    return mWriter.open(path, setup);
}

bool ApngAnimationBackend::addFrame(qint64 pts, const QImage& image)
{
    const QImage rgba = SerialImageConvert::convert(image, QImage::Format_RGBA8888);
    const ImageFrameView view(rgba, AV_PIX_FMT_RGBA, pts);
    return view.frame() && mWriter.write(view.frame());
}

bool ApngAnimationBackend::finish()
{
    return mWriter.finish();
}

void ApngAnimationBackend::cancel()
{
    mWriter.cancel();
}

#include "GifAnimationBackend.h"

#include "platform/kits/SerialImageConvert.h"

#include "ImageFrameView.h"

extern "C" {
#include <libavutil/dict.h>
}

int GifAnimationBackend::paletteColours(int quality)
{
    return 32 + qBound(0, quality, 100) * 224 / 100;
}

const char* GifAnimationBackend::ditherMode(int quality)
{
    return quality >= 50 ? "sierra2_4a" : "bayer";
}

bool GifAnimationBackend::failed(const QString& error)
{
    mError = error;
    return false;
}

bool GifAnimationBackend::open(const QString& path, const JuxAnimationSettings& settings)
{
    mFilter =
        std::make_unique<GifPaletteFilter>(settings.frameSize, settings.frameRate,
                                           paletteColours(settings.quality), ditherMode(settings.quality));
    if (!mFilter->isValid()) {
        return failed(mFilter->errorString());
    }
    FFmpegAnimationWriter::Setup setup;
    setup.muxer = "gif";
    setup.codec = AV_CODEC_ID_GIF;
    setup.pixelFormat = AV_PIX_FMT_PAL8;
    setup.frameSize = settings.frameSize;
    setup.frameRate = settings.frameRate;
    av_dict_set(&setup.muxerOptions, "loop", "0", 0);
    // In hundredths of a second: the last picture lasts one frame period as well.
    av_dict_set_int(&setup.muxerOptions, "final_delay", qRound(100.0 / settings.frameRate), 0);
    if (!mWriter.open(path, setup)) {
        return failed(mWriter.errorString());
    }
    mToWriter = [this](const AVFrame* frame) { return mWriter.write(frame); };
    return true;
}

bool GifAnimationBackend::addFrame(qint64 pts, const QImage& image)
{
    // Already opaque RGB32 from the encoder: no copy.
    const QImage rgb = SerialImageConvert::convert(image, QImage::Format_RGB32);
    const ImageFrameView view(rgb, AV_PIX_FMT_RGB32, pts);
    if (!view.frame()) {
        return failed(QStringLiteral("Out of memory"));
    }
    if (!mFilter->push(view.frame(), mToWriter)) {
        return failed(mWriter.errorString().isEmpty() ? mFilter->errorString() : mWriter.errorString());
    }
    return true;
}

bool GifAnimationBackend::finish()
{
    if (!mFilter->flush(mToWriter)) {
        return failed(mWriter.errorString().isEmpty() ? mFilter->errorString() : mWriter.errorString());
    }
    return mWriter.finish() || failed(mWriter.errorString());
}

void GifAnimationBackend::cancel()
{
    mWriter.cancel();
}

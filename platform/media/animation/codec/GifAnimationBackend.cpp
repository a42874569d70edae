#include "GifAnimationBackend.h"

#include "platform/kits/SerialImageConvert.h"

#include <algorithm>

extern "C" {
#include <libavutil/dict.h>
}

namespace {

// A change of a colour channel up to this is taken for the video's coding noise: 1 %, not seen.
constexpr int kStillTolerance = 3;

// What the pictures being reduced at once may hold: each takes about 14 bytes a pixel (the
// picture, the filter's copy, paletteuse's last picture in and out, the result). A 4K GIF is
// reduced on at most four threads.
constexpr qint64 kReducingBytes = qint64(512) << 20;

int reducingThreads(QSize size)
{
    const qint64 perPicture = qint64(14) * size.width() * size.height();
    return int(std::max<qint64>(1, std::min<qint64>(GifPaletteWorkers::usableCores(8),
                                                    kReducingBytes / std::max<qint64>(1, perPicture))));
}

} // namespace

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
    mSettings = settings;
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
    mToWriter = [this](const AVFrame* frame) { return write(frame); };
    return true;
}

bool GifAnimationBackend::survey(const QImage& image)
{
    if (mFilter) {
        return failed(QStringLiteral("A picture was surveyed after the first was added"));
    }
    if (!mSurvey) {
        mSurvey = std::make_unique<GifPaletteSurvey>(mSettings.frameSize, paletteColours(mSettings.quality));
    }
    if (!mSurvey->add(SerialImageConvert::convert(image, QImage::Format_RGB32))) {
        return failed(mSurvey->errorString());
    }
    return true;
}

bool GifAnimationBackend::write(const AVFrame* frame)
{
    if (!mStill) {
        return mWriter.write(frame);
    }
    AVFrame* still = av_frame_clone(frame);
    const bool ok = still && !mInFilter.empty() && mStill->apply(mInFilter.front(), still);
    if (!mInFilter.empty()) {
        mInFilter.pop_front();
    }
    const bool written = ok ? mWriter.write(still) : failed(QStringLiteral("Out of memory"));
    av_frame_free(&still);
    return written;
}

bool GifAnimationBackend::startReducing()
{
    const AVFrame* palette = nullptr;
    if (mSurvey) {
        palette = mSurvey->finish();
        if (!palette) {
            return failed(mSurvey->errorString());
        }
        mStill = std::make_unique<GifStillPixels>(kStillTolerance);
    }
    mFilter = std::make_unique<GifPaletteWorkers>(
        mSettings.frameSize, mSettings.frameRate, paletteColours(mSettings.quality),
        ditherMode(mSettings.quality), palette, reducingThreads(mSettings.frameSize));
    return mFilter->isValid() || failed(mFilter->errorString());
}

bool GifAnimationBackend::addFrame(qint64 pts, const QImage& image)
{
    if (!mFilter && !startReducing()) {
        return false;
    }
    // Already opaque RGB32 from the encoder: no copy. The filters' threads keep a reference.
    const QImage rgb = SerialImageConvert::convert(image, QImage::Format_RGB32);
    if (mStill) {
        mInFilter.push_back(rgb);
    }
    if (!mFilter->push(rgb, pts, mToWriter)) {
        return failed(mWriter.errorString().isEmpty() ? mFilter->errorString() : mWriter.errorString());
    }
    return true;
}

bool GifAnimationBackend::finish()
{
    if (!mFilter && !startReducing()) {
        return false;
    }
    if (!mFilter->flush(mToWriter)) {
        return failed(mWriter.errorString().isEmpty() ? mFilter->errorString() : mWriter.errorString());
    }
    return mWriter.finish() || failed(mWriter.errorString());
}

void GifAnimationBackend::cancel()
{
    // The filters' threads end before the writer they hand pictures to is dropped.
    mFilter.reset();
    mWriter.cancel();
}

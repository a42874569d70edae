#include "WebpAnimationBackend.h"

#include "platform/kits/SerialImageConvert.h"

#include <algorithm>
#include <cmath>

WebpAnimationBackend::~WebpAnimationBackend()
{
    cancel();
}

bool WebpAnimationBackend::keepAnimated(WebPData* data, int durationMs)
{
    // libwebp merges a picture equal to the one before into that one's length, and writes an
    // animation left with one picture as a still image, which has no length at all. Its muxer
    // does the same with one frame: the picture is shown twice, for half the length each.
    WebPMux* written = WebPMuxCreate(data, 0);
    if (!written) {
        return false;
    }
    uint32_t flags = 0;
    WebPMuxFrameInfo still{};
    const bool animated = WebPMuxGetFeatures(written, &flags) == WEBP_MUX_OK && (flags & ANIMATION_FLAG);
    const bool read = animated || WebPMuxGetFrame(written, 1, &still) == WEBP_MUX_OK;
    WebPMuxDelete(written);
    if (animated || !read) {
        return animated;
    }
    WebPMux* animation = WebPMuxNew();
    WebPMuxFrameInfo frame{};
    frame.bitstream = still.bitstream;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    const int total = std::max(2, durationMs);
    bool ok = animation != nullptr;
    for (const int part : {total - total / 2, total / 2}) {
        frame.duration = part;
        ok = ok && WebPMuxPushFrame(animation, &frame, 0) == WEBP_MUX_OK;
    }
    WebPMuxAnimParams params{};
    params.bgcolor = 0xff000000u;
    params.loop_count = 0;
    WebPData assembled;
    WebPDataInit(&assembled);
    ok = ok && WebPMuxSetAnimationParams(animation, &params) == WEBP_MUX_OK &&
         WebPMuxAssemble(animation, &assembled) == WEBP_MUX_OK;
    WebPMuxDelete(animation);
    WebPDataClear(&still.bitstream);
    if (!ok) {
        WebPDataClear(&assembled);
        return false;
    }
    WebPDataClear(data);
    *data = assembled;
    return true;
}

bool WebpAnimationBackend::failed(const QString& error)
{
    mError = error;
    return false;
}

void WebpAnimationBackend::release()
{
    if (mEncoder) {
        WebPAnimEncoderDelete(mEncoder);
        mEncoder = nullptr;
    }
}

int WebpAnimationBackend::timestampMs(qint64 pts) const
{
    return int(std::llround(double(pts) * 1000.0 / mFrameRate));
}

bool WebpAnimationBackend::open(const QString& path, const JuxAnimationSettings& settings)
{
    mFrameRate = settings.frameRate;
    mFile.setFileName(path);
    if (!mFile.open(QIODevice::WriteOnly)) {
        return failed(QStringLiteral("Cannot write the output folder (%1)").arg(mFile.errorString()));
    }
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&mConfig)) {
        return failed(QStringLiteral("libwebp does not match its headers"));
    }
    options.anim_params.loop_count = 0;
    mConfig.quality = float(settings.quality);
    if (!WebPValidateConfig(&mConfig)) {
        return failed(QStringLiteral("Invalid WebP settings"));
    }
    mEncoder = WebPAnimEncoderNew(settings.frameSize.width(), settings.frameSize.height(), &options);
    if (!mEncoder) {
        return failed(QStringLiteral("Cannot create the WebP encoder"));
    }
    return true;
}

bool WebpAnimationBackend::addFrame(qint64 pts, const QImage& image)
{
    if (mFirstPts < 0) {
        mFirstPts = pts;
    }
    const QImage rgba = SerialImageConvert::convert(image, QImage::Format_RGBA8888);
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) {
        return failed(QStringLiteral("libwebp does not match its headers"));
    }
    picture.use_argb = 1;
    picture.width = rgba.width();
    picture.height = rgba.height();
    bool ok = WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()));
    ok = ok && WebPAnimEncoderAdd(mEncoder, &picture, timestampMs(pts), &mConfig);
    WebPPictureFree(&picture);
    mLastPts = pts;
    if (!ok) {
        return failed(QStringLiteral("Cannot encode a picture: ") +
                      QString::fromUtf8(WebPAnimEncoderGetError(mEncoder)));
    }
    return true;
}

bool WebpAnimationBackend::finish()
{
    WebPData data;
    WebPDataInit(&data);
    const int endMs = timestampMs(mLastPts + 1);
    bool ok = WebPAnimEncoderAdd(mEncoder, nullptr, endMs, nullptr) && WebPAnimEncoderAssemble(mEncoder, &data);
    if (!ok) {
        const QString reason = QString::fromUtf8(WebPAnimEncoderGetError(mEncoder));
        cancel();
        return failed(QStringLiteral("Cannot complete the file: ") + reason);
    }
    release();
    if (!keepAnimated(&data, endMs - timestampMs(mFirstPts))) {
        WebPDataClear(&data);
        cancel();
        return failed(QStringLiteral("Cannot complete the file: its one picture could not be kept as an animation"));
    }
    ok = mFile.write(reinterpret_cast<const char*>(data.bytes), qint64(data.size)) == qint64(data.size);
    WebPDataClear(&data);
    if (!ok || !mFile.commit()) {
        const QString reason = mFile.errorString();
        cancel();
        return failed(QStringLiteral("Cannot write the file (%1)").arg(reason));
    }
    return true;
}

void WebpAnimationBackend::cancel()
{
    release();
    if (mFile.isOpen()) {
        // Closing an uncommitted file removes what was written.
        mFile.close();
    }
}

#include "WebpAnimationBackend.h"

#include "platform/kits/SerialImageConvert.h"

#include <cmath>

WebpAnimationBackend::~WebpAnimationBackend()
{
    cancel();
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
    bool ok = WebPAnimEncoderAdd(mEncoder, nullptr, timestampMs(mLastPts + 1), nullptr) &&
              WebPAnimEncoderAssemble(mEncoder, &data);
    if (!ok) {
        const QString reason = QString::fromUtf8(WebPAnimEncoderGetError(mEncoder));
        cancel();
        return failed(QStringLiteral("Cannot complete the file: ") + reason);
    }
    release();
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

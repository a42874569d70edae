#include "platform/media/animation/JuxAnimationEncoder.h"

#include "platform/kits/OnDemandLibrary.h"
#include "platform/kits/SerialImageConvert.h"

#include <QDebug>

#include <algorithm>

namespace {

// Larger pictures are refused before any memory is taken for them.
constexpr int kMaxSide = 16384;

const char* formatName(JuxAnimationEncoder::Format format)
{
    switch (format) {
    case JuxAnimationBackend::Gif:
        return "GIF";
    case JuxAnimationBackend::Apng:
        return "APNG";
    case JuxAnimationBackend::WebP:
        return "WebP";
    }
    return "?";
}

JuxAnimationBackend* createBackend(JuxAnimationEncoder::Format format)
{
    static const auto create = reinterpret_cast<JuxCreateAnimationBackend>(
        OnDemandLibrary::resolve("JuxAnimationCodec", "velmoCreateAnimationBackend"));
    return create ? create(format) : nullptr;
}

} // namespace

int JuxAnimationEncoder::effectiveFrameRate(Format format, int requested)
{
    return std::max(1, std::min(requested, format == JuxAnimationBackend::Gif ? 50 : 1000));
}

JuxAnimationEncoder::JuxAnimationEncoder(Format format, const QSize& size, const QString& path, int fps,
                                         int quality, const QString& extra)
    : mFormat(format)
{
    mSettings.frameSize = size;
    mSettings.frameRate = effectiveFrameRate(format, fps);
    mSettings.quality = std::max(0, std::min(quality, 100));
    if (!extra.isEmpty()) {
        qWarning() << "[JuxAnimationEncoder::JuxAnimationEncoder] Encoder options ignored";
    }
    if (mSettings.frameRate != fps) {
        qInfo() << "[JuxAnimationEncoder::JuxAnimationEncoder]" << formatName(format) << "frame rate" << fps
                << "written as" << mSettings.frameRate;
    }
    if (path.isEmpty()) {
        fail(QStringLiteral("No output file"));
        return;
    }
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide) {
        fail(QStringLiteral("Invalid frame size %1x%2").arg(size.width()).arg(size.height()));
        return;
    }
    mBackend.reset(createBackend(format));
    if (!mBackend) {
        fail(QStringLiteral("The %1 encoder is not available").arg(QLatin1String(formatName(format))));
        return;
    }
    mState = State::Open;
    if (!mBackend->open(path, mSettings)) {
        fail(mBackend->errorString());
    }
}

JuxAnimationEncoder::~JuxAnimationEncoder()
{
    if (mState == State::Open) {
        mBackend->cancel();
    }
}

void JuxAnimationEncoder::fail(const QString& error)
{
    if (mBackend && mState == State::Open) {
        mBackend->cancel();
    }
    mState = State::Failed;
    mError = error;
    qWarning().noquote() << "[JuxAnimationEncoder::fail]" << formatName(mFormat)
                         << "encoder failed:" << error;
}

bool JuxAnimationEncoder::takesSurvey() const
{
    return mState == State::Open && mBackend->takesSurvey();
}

bool JuxAnimationEncoder::survey(const QImage& frame)
{
    if (mState != State::Open) {
        return false;
    }
    if (mLastIndex >= 0 || frame.size() != mSettings.frameSize) {
        qWarning() << "[JuxAnimationEncoder::survey] Refused picture of size" << frame.size() << "after"
                   << mLastIndex;
        return false;
    }
    if (!mBackend->survey(SerialImageConvert::convert(frame, QImage::Format_RGB32))) {
        fail(mBackend->errorString());
        return false;
    }
    return true;
}

bool JuxAnimationEncoder::addFrame(quint64 index, const QImage& frame)
{
    if (mState != State::Open) {
        return false;
    }
    if (index > quint64(1) << 40 || qint64(index) <= mLastIndex) {
        qWarning() << "[JuxAnimationEncoder::addFrame] Refused picture" << index << "after" << mLastIndex;
        return false;
    }
    if (frame.size() != mSettings.frameSize) {
        qWarning() << "[JuxAnimationEncoder::addFrame] Refused picture of size" << frame.size() << "for"
                   << mSettings.frameSize;
        return false;
    }
    // Opaque over black: a transparent pixel would let the previous picture show through where
    // the formats store only what changed.
    if (!mBackend->addFrame(qint64(index), SerialImageConvert::convert(frame, QImage::Format_RGB32))) {
        fail(mBackend->errorString());
        return false;
    }
    mLastIndex = qint64(index);
    return true;
}

bool JuxAnimationEncoder::close()
{
    if (mState != State::Open) {
        return false;
    }
    if (mLastIndex < 0) {
        fail(QStringLiteral("No pictures were added"));
        return false;
    }
    if (!mBackend->finish()) {
        fail(mBackend->errorString());
        return false;
    }
    mState = State::Closed;
    return true;
}

void JuxAnimationEncoder::cancel()
{
    if (mState == State::Open) {
        mBackend->cancel();
        mState = State::Closed;
    }
}

#include "recording/RecordingHardwareAccelerationPolicy.h"

#include "platform/media/avcodec/h264Decoder.h"
#include "platform/media/avcodec/h264Encoder.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

const QSize kClipSize(640, 360);
constexpr int kClipFrames = 12;
constexpr int kHueStep = 31;

bool encodeClip(const QString& path)
{
    h264Encoder::Params params;
    params.hardwareAcceleration = true;
    params.frameSize = kClipSize;
    params.pixelFormat = QImage::Format_ARGB32_Premultiplied;
    params.outputPath = path;
    params.frameRate = 24;
    params.quality = 90;
    params.fragmented = false;
    auto encoder = std::make_unique<h264Encoder>(params);
    if (!encoder->isValid() || !encoder->isUsingHardwareAcceleration()) {
        qWarning() << "[encodeClip] Hardware encoder is unavailable";
        return false;
    }
    QImage frame(kClipSize, QImage::Format_ARGB32_Premultiplied);
    for (int k = 0; k < kClipFrames; ++k) {
        frame.fill(QColor::fromHsv(kHueStep * k, 180, 220, 255));
        if (encoder->addFrame(quint64(k), frame) == 0) {
            qWarning() << "[encodeClip] Failed to encode test frame" << k;
            return false;
        }
    }
    encoder->close();
    return true;
}

} // namespace

bool RecordingHardwareAccelerationPolicy::Test()
{
    // Removed with the clip when this returns, whatever happened.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qWarning() << "[RecordingHardwareAccelerationPolicy::Test] Failed to create temporary directory";
        return false;
    }
    const QString clip = dir.filePath(QStringLiteral("hardware_acceleration_test.mp4"));
    if (!encodeClip(clip)) {
        return false;
    }
    bool decoded = false;
    {
        h264Decoder decoder(clip, H264DecodeParams{QStringLiteral("h264"), QString()});
        decoded = decoder.isValid() && decoder.getFrameCount() > 0 && !decoder.decodeFrame(0).isNull();
    }
    if (!decoded) {
        qWarning() << "[RecordingHardwareAccelerationPolicy::Test] Encoded test video is invalid";
    }
    return decoded;
}

extern "C" __attribute__((visibility("default"))) bool velmoTestHardwareAcceleration()
{
    return RecordingHardwareAccelerationPolicy::Test();
}

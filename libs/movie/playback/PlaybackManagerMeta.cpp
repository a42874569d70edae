#include "movie/playback/PlaybackManagerMeta.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <climits>
#include <cmath>

namespace {

// A whole number within [low, high], else `fallback`; JSON numbers arrive as doubles of any size.
qint64 boundedInteger(const QJsonValue& value, qint64 low, qint64 high, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = std::trunc(value.toDouble());
    if (!(d >= double(low) && d <= double(high)))
        return fallback;
    return qint64(d);
}

// Counts and times: negative ones become 0, huge ones the limit.
qint64 clampedCount(const QJsonValue& value, qint64 limit)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (!(d > 0))
        return 0;
    return d >= double(limit) ? limit : qint64(d);
}

double ratioOf(const QJsonObject& root, const char* key)
{
    const double r = root.value(QLatin1String(key)).toDouble(1.0);
    return r > 0 && r <= PlaybackManagerMeta::MaxPixelRatio ? r : 1.0;
}

} // namespace

PlaybackManagerMeta::Status PlaybackManagerMeta::parse(const QByteArray& bytes, PlaybackManagerMeta* meta)
{
    *meta = PlaybackManagerMeta();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return Status::NotAnObject;
    const QJsonObject root = document.object();

    const QJsonObject area = root.value(QLatin1String("recordArea")).toObject();
    auto coordinate = [&area](const char* key) {
        return int(boundedInteger(area.value(QLatin1String(key)), INT_MIN / 2, INT_MAX / 2, 0));
    };
    meta->recordArea = QRect(coordinate("x"), coordinate("y"), coordinate("width"), coordinate("height"));

    // 0 or less would divide by zero in the frame clock; above the limit no recorder writes.
    const qint64 fps = boundedInteger(root.value(QLatin1String("fps")), 1, MaxFps, DefaultFps);
    meta->fps = int(fps);

    meta->recordedFrames =
        int(qMax(clampedCount(root.value(QLatin1String("totalFrames")), INT_MAX),
                 clampedCount(root.value(QLatin1String("actualRecordedFrames")), INT_MAX)));
    meta->pixelRatio = ratioOf(root, "pixelRatio");
    meta->devicePixelRatio = ratioOf(root, "devicePixelRatio");

    // A present key counts whatever its value; a time of more than a year is no recording.
    constexpr qint64 maxDurationMs = 366LL * 24 * 3600 * 1000;
    for (const char* key : {"duration", "recordingDuration"}) {
        if (root.contains(QLatin1String(key))) {
            meta->durationMs = clampedCount(root.value(QLatin1String(key)), maxDurationMs);
            meta->durationMissing = false;
            break;
        }
    }

    const QJsonObject tracks = root.value(QLatin1String("tracks")).toObject();
    meta->screenTrack = tracks.value(QLatin1String("screenTrack")).toBool(true);
    meta->mouseTrack = tracks.value(QLatin1String("mouseTrack")).toBool(true);
    meta->keyboardTrack = tracks.value(QLatin1String("keyboardTrack")).toBool(false);
    meta->systemAudio = tracks.value(QLatin1String("systemAudio")).toBool(false);
    meta->microphoneAudio = tracks.value(QLatin1String("microphoneAudio")).toBool(false);
    return Status::Read;
}

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What the animation encoders (JuxAnimationEncoder) ask of the codec library that is loaded at
// their first use ("JuxAnimationCodec", FFmpeg and libwebp). Both sides are built together.
struct JuxAnimationSettings
{
    QSize frameSize;
    int frameRate = 25; // frames a second, already bounded for the format
    int quality = 90;   // 0 ... 100
};

class JuxAnimationBackend
{
public:
    enum Format
    {
        Gif = 1,
        Apng = 2,
        WebP = 3,
    };

    virtual ~JuxAnimationBackend() = default;
    // Starts writing into a temporary file beside `path`; the file at `path` stays as it is.
    virtual bool open(const QString& path, const JuxAnimationSettings& settings) = 0;
    // Whether the format gains from seeing every picture once before they are added (a GIF's
    // one palette); `survey` then takes them, in order, before the first `addFrame`.
    virtual bool takesSurvey() const { return false; }
    virtual bool survey(const QImage& image)
    {
        Q_UNUSED(image);
        return true;
    }
    // One opaque picture of the frame size, shown from `pts` (in frame periods, rising) on.
    virtual bool addFrame(qint64 pts, const QImage& image) = 0;
    // Completes the file, the picture added last lasting one frame period, and moves it over
    // `path`.
    virtual bool finish() = 0;
    // Drops everything written; the file at `path` stays as it was.
    virtual void cancel() = 0;
    virtual QString errorString() const = 0;
};

// The entry of the codec library: a new backend for the format, or null for an unknown one.
using JuxCreateAnimationBackend = JuxAnimationBackend* (*)(int format);

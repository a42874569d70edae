#pragma once

#include "platform/media/JuxAudioConverter.h"
#include "platform/media/animation/JuxAnimationBackend.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// An animated picture file (GIF, APNG or WebP) written frame by frame on the caller's thread.
// The file is written under a temporary name beside the target and moved over it only when
// `close` succeeds: a failure, `cancel` or destroying an encoder that was not closed leaves the
// target as it was. The codecs are loaded at the first encoder, not at the program's start.
class VELMOPLATFORMMEDIA_EXPORT JuxAnimationEncoder
{
public:
    using Format = JuxAnimationBackend::Format;

    virtual ~JuxAnimationEncoder();
    JuxAnimationEncoder(const JuxAnimationEncoder&) = delete;
    JuxAnimationEncoder& operator=(const JuxAnimationEncoder&) = delete;

    // The frame rate written for a requested one: at least 1 (a rate of 0 or less gives 1), at
    // most 50 for GIF (its delays are whole hundredths of a second) and 1000 for the others.
    static int effectiveFrameRate(Format format, int requested);

    bool isValid() const { return mState == State::Open; }
    QString errorString() const { return mError; }
    QSize frameSize() const { return mSettings.frameSize; }
    int frameRate() const { return mSettings.frameRate; }
    int quality() const { return mSettings.quality; }

    // Whether the format makes a smaller file when every picture is shown to `survey` first, in
    // the order they will be added (GIF: one palette for all of them). Optional.
    bool takesSurvey() const;
    // One picture of the frame size, before the first `addFrame`; false (encoder failed) on an
    // error.
    bool survey(const QImage& frame);
    // The picture shown from `index` frame periods (1 / frameRate s) on; indices rise, a gap
    // holds the previous picture longer. The picture must have the frame size; transparent
    // pixels are written black. False, with the encoder failed for a codec error, when it is
    // refused.
    bool addFrame(quint64 index, const QImage& frame);
    // Completes the file (the last picture lasts one frame period) and moves it into place.
    bool close();
    // Drops what was written; the target stays as it was.
    void cancel();

protected:
    // `extra`: encoder options as text; no option is defined, and any given is ignored.
    JuxAnimationEncoder(Format format, const QSize& size, const QString& path, int fps, int quality,
                        const QString& extra);

private:
    enum class State
    {
        Open,
        Failed,
        Closed,
    };
    void fail(const QString& error);

    Format mFormat;
    JuxAnimationSettings mSettings;
    std::unique_ptr<JuxAnimationBackend> mBackend;
    State mState = State::Failed;
    QString mError;
    qint64 mLastIndex = -1;
};

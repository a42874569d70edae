#pragma once

#include "platform/files/SafeFile.h"
#include "platform/media/animation/JuxAnimationBackend.h"

#include <webp/encode.h>
#include <webp/mux.h>

// Animated WebP through libwebp's animation encoder (lossy, looping). The encoded pictures stay
// in memory until `finish` writes the file.
class WebpAnimationBackend : public JuxAnimationBackend
{
public:
    ~WebpAnimationBackend() override;

    bool open(const QString& path, const JuxAnimationSettings& settings) override;
    bool addFrame(qint64 pts, const QImage& image) override;
    bool finish() override;
    void cancel() override;
    QString errorString() const override { return mError; }

private:
    bool failed(const QString& error);
    int timestampMs(qint64 pts) const;
    // The assembled file as an animation lasting `durationMs`, also when it holds one picture.
    static bool keepAnimated(WebPData* data, int durationMs);
    void release();

    velmo::platform::SafeFile mFile;
    WebPAnimEncoder* mEncoder = nullptr;
    WebPConfig mConfig{};
    int mFrameRate = 25;
    qint64 mFirstPts = -1;
    qint64 mLastPts = 0;
    QString mError;
};

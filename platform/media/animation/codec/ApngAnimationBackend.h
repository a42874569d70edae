#pragma once

#include "FFmpegAnimationWriter.h"
#include "platform/media/animation/JuxAnimationBackend.h"

// Animated PNG through FFmpeg's apng encoder (lossless RGBA; only what changed is stored for a
// picture) and its muxer, looping.
class ApngAnimationBackend : public JuxAnimationBackend
{
public:
    // Lossless at any quality: the quality 0 ... 100 sets how hard deflate works, level 1 ... 9.
    static int deflateLevel(int quality);

    bool open(const QString& path, const JuxAnimationSettings& settings) override;
    bool addFrame(qint64 pts, const QImage& image) override;
    bool finish() override;
    void cancel() override;
    QString errorString() const override { return mWriter.errorString(); }

private:
    FFmpegAnimationWriter mWriter;
};

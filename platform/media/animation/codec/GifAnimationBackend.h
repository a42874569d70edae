#pragma once

#include "FFmpegAnimationWriter.h"
#include "GifPaletteSurvey.h"
#include "GifPaletteWorkers.h"
#include "GifStillPixels.h"
#include "platform/media/animation/JuxAnimationBackend.h"

#include <deque>
#include <memory>

// GIF through FFmpeg: the pictures reduced to one palette made from all of them when they were
// surveyed first (palettegen, then paletteuse), else each to a palette of its own; then the gif
// encoder (which crops each picture to what changed and, under one palette, leaves unchanged
// pixels transparent) and the looping gif muxer. The reduction runs on the usable cores.
class GifAnimationBackend : public JuxAnimationBackend
{
public:
    // Quality 0 ... 100: 32 ... 256 colours; error diffusion from 50 on, ordered dithering below.
    static int paletteColours(int quality);
    static const char* ditherMode(int quality);

    bool open(const QString& path, const JuxAnimationSettings& settings) override;
    bool takesSurvey() const override { return true; }
    bool survey(const QImage& image) override;
    bool addFrame(qint64 pts, const QImage& image) override;
    bool finish() override;
    void cancel() override;
    QString errorString() const override { return mError; }

private:
    bool failed(const QString& error);
    bool startReducing();
    bool write(const AVFrame* frame);

    JuxAnimationSettings mSettings;
    std::unique_ptr<GifPaletteSurvey> mSurvey;
    std::unique_ptr<GifPaletteWorkers> mFilter;
    // Under one palette: the pictures in the filters, in order, and what of them stays still.
    std::unique_ptr<GifStillPixels> mStill;
    std::deque<QImage> mInFilter;
    FFmpegAnimationWriter mWriter;
    GifPaletteFilter::Output mToWriter;
    QString mError;
};

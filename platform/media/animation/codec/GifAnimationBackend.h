#pragma once

#include "FFmpegAnimationWriter.h"
#include "GifPaletteFilter.h"
#include "platform/media/animation/JuxAnimationBackend.h"

#include <memory>

// GIF through FFmpeg: each picture reduced to its own palette (palettegen, paletteuse), then
// the gif encoder (which leaves unchanged pixels transparent) and the looping gif muxer.
class GifAnimationBackend : public JuxAnimationBackend
{
public:
    // Quality 0 ... 100: 32 ... 256 colours; error diffusion from 50 on, ordered dithering below.
    static int paletteColours(int quality);
    static const char* ditherMode(int quality);

    bool open(const QString& path, const JuxAnimationSettings& settings) override;
    bool addFrame(qint64 pts, const QImage& image) override;
    bool finish() override;
    void cancel() override;
    QString errorString() const override { return mError; }

private:
    bool failed(const QString& error);

    std::unique_ptr<GifPaletteFilter> mFilter;
    FFmpegAnimationWriter mWriter;
    GifPaletteFilter::Output mToWriter;
    QString mError;
};

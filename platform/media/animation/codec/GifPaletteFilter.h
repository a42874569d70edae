#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

// FFmpeg's paletteuse over a stream of pictures, each coming out as PAL8 with its palette:
// either one palette for all (made beforehand by GifPaletteSurvey), or a palette per picture
// computed from that picture alone by palettegen. Each picture is reduced on its own, so two
// filters given alternate pictures give what one gives all.
class GifPaletteFilter
{
public:
    // `maxColours` 4 ... 256; `dither` one of paletteuse's modes ("bayer", "sierra2_4a"...);
    // `palette` (16x16 RGB32, palettegen's output) or null for a palette per picture.
    GifPaletteFilter(QSize size, int frameRate, int maxColours, const char* dither,
                     const AVFrame* palette = nullptr);
    ~GifPaletteFilter();
    GifPaletteFilter(const GifPaletteFilter&) = delete;
    GifPaletteFilter& operator=(const GifPaletteFilter&) = delete;

    // The buffer source's arguments for RGB32 pictures of `size`.
    static QByteArray bufferArguments(QSize size, int frameRate);

    bool isValid() const { return mSink != nullptr; }
    QString errorString() const { return mError; }

    using Output = std::function<bool(const AVFrame*)>;
    // A picture in AV_PIX_FMT_RGB32 (QImage's 32-bit layout) with `pts` in frame periods; every
    // picture ready is passed on, its `pts` in frame periods too.
    bool push(const AVFrame* frame, const Output& output);
    // The end of the stream: the pictures still inside are passed on.
    bool flush(const Output& output);

private:
    bool pull(const Output& output);

    AVFilterGraph* mGraph = nullptr;
    AVFilterContext* mSource = nullptr;
    AVFilterContext* mSink = nullptr;
    AVFrame* mOut = nullptr;
    AVRational mTimeBase;
    QString mError;
};

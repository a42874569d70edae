#pragma once

#include <QSize>
#include <QString>

#include <functional>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

// FFmpeg's palettegen and paletteuse over a stream of pictures: each picture gets a palette of
// its own (computed from that picture alone, so nothing waits for the end of the stream) and
// comes out as PAL8 with its palette.
class GifPaletteFilter
{
public:
    // `maxColours` 4 ... 256; `dither` one of paletteuse's modes ("bayer", "sierra2_4a"...).
    GifPaletteFilter(QSize size, int frameRate, int maxColours, const char* dither);
    ~GifPaletteFilter();
    GifPaletteFilter(const GifPaletteFilter&) = delete;
    GifPaletteFilter& operator=(const GifPaletteFilter&) = delete;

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

#include "GifPaletteFilter.h"

#include "platform/media/avcodec/JuxFFmpegError.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

namespace {

AVFilterInOut* openEnd(const char* name, AVFilterContext* filter, AVFilterInOut* next)
{
    AVFilterInOut* end = avfilter_inout_alloc();
    if (!end) {
        avfilter_inout_free(&next);
        return nullptr;
    }
    end->name = av_strdup(name);
    end->filter_ctx = filter;
    end->next = next;
    return end;
}

} // namespace

QByteArray GifPaletteFilter::bufferArguments(QSize size, int frameRate)
{
    return QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=1/%4:pixel_aspect=1/1")
        .arg(size.width())
        .arg(size.height())
        .arg(int(AV_PIX_FMT_RGB32))
        .arg(frameRate)
        .toLatin1();
}

GifPaletteFilter::GifPaletteFilter(QSize size, int frameRate, int maxColours, const char* dither,
                                   const AVFrame* palette)
    : mTimeBase{1, frameRate}
{
    mGraph = avfilter_graph_alloc();
    mOut = av_frame_alloc();
    if (!mGraph || !mOut) {
        mError = QStringLiteral("Out of memory");
        return;
    }
    // One thread: the graph is small and runs once per picture on the caller's thread.
    mGraph->nb_threads = 1;
    AVFilterContext* input = nullptr;
    AVFilterContext* paletteInput = nullptr;
    AVFilterContext* sink = nullptr;
    int rc = avfilter_graph_create_filter(&input, avfilter_get_by_name("buffer"), "in",
                                          bufferArguments(size, frameRate).constData(), nullptr, mGraph);
    if (rc >= 0 && palette) {
        rc = avfilter_graph_create_filter(
            &paletteInput, avfilter_get_by_name("buffer"), "pal",
            bufferArguments(QSize(palette->width, palette->height), frameRate).constData(), nullptr, mGraph);
    }
    if (rc >= 0) {
        rc = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                          mGraph);
    }
    if (rc >= 0) {
        const AVPixelFormat formats[] = {AV_PIX_FMT_PAL8, AV_PIX_FMT_NONE};
        rc = av_opt_set_int_list(sink, "pix_fmts", formats, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
    }
    AVFilterInOut* outputs = nullptr;
    AVFilterInOut* inputs = nullptr;
    if (rc >= 0) {
        outputs = openEnd("in", input, paletteInput ? openEnd("pal", paletteInput, nullptr) : nullptr);
        inputs = openEnd("out", sink, nullptr);
        if (!outputs || !inputs || (paletteInput && !outputs->next)) {
            rc = AVERROR(ENOMEM);
        }
    }
    if (rc >= 0) {
        const QString mode = QLatin1String(dither);
        const QByteArray description =
            (palette ? QStringLiteral("[in][pal]paletteuse=dither=%1[out]").arg(mode)
                     : QStringLiteral("[in]split[a][b];[a]palettegen=stats_mode=single:max_colors=%1[p];"
                                      "[b][p]paletteuse=new=1:dither=%2[out]")
                           .arg(maxColours)
                           .arg(mode))
                .toLatin1();
        rc = avfilter_graph_parse_ptr(mGraph, description.constData(), &inputs, &outputs, nullptr);
        if (rc >= 0) {
            rc = avfilter_graph_config(mGraph, nullptr);
        }
    }
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (rc >= 0 && palette) {
        // The one palette, then the end of its stream: paletteuse keeps it for every picture.
        rc = av_buffersrc_write_frame(paletteInput, palette);
        if (rc >= 0) {
            rc = av_buffersrc_add_frame(paletteInput, nullptr);
        }
    }
    if (rc < 0) {
        mError = QStringLiteral("Cannot set up the palette filters: ") + juxFFmpegError(rc);
        return;
    }
    mSource = input;
    mSink = sink;
}

GifPaletteFilter::~GifPaletteFilter()
{
    avfilter_graph_free(&mGraph);
    av_frame_free(&mOut);
}

bool GifPaletteFilter::push(const AVFrame* frame, const Output& output)
{
    // The filters keep the picture beyond this call: the source takes its own copy.
    const int rc = av_buffersrc_write_frame(mSource, frame);
    if (rc < 0) {
        mError = QStringLiteral("Cannot reduce the colours: ") + juxFFmpegError(rc);
        return false;
    }
    return pull(output);
}

bool GifPaletteFilter::flush(const Output& output)
{
    const int rc = av_buffersrc_add_frame(mSource, nullptr);
    if (rc < 0) {
        mError = QStringLiteral("Cannot reduce the colours: ") + juxFFmpegError(rc);
        return false;
    }
    return pull(output);
}

bool GifPaletteFilter::pull(const Output& output)
{
    for (;;) {
        const int rc = av_buffersink_get_frame(mSink, mOut);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
            return true;
        }
        if (rc < 0) {
            mError = QStringLiteral("Cannot reduce the colours: ") + juxFFmpegError(rc);
            return false;
        }
        mOut->pts = av_rescale_q(mOut->pts, av_buffersink_get_time_base(mSink), mTimeBase);
        const bool ok = output(mOut);
        av_frame_unref(mOut);
        if (!ok) {
            return false;
        }
    }
}

#include "GifPaletteFilter.h"

#include "platform/media/avcodec/JuxFFmpegError.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

GifPaletteFilter::GifPaletteFilter(QSize size, int frameRate, int maxColours, const char* dither)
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
    const QByteArray source = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=1/%4:pixel_aspect=1/1")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(int(AV_PIX_FMT_RGB32))
                                  .arg(frameRate)
                                  .toLatin1();
    AVFilterContext* input = nullptr;
    AVFilterContext* sink = nullptr;
    int rc = avfilter_graph_create_filter(&input, avfilter_get_by_name("buffer"), "in", source.constData(),
                                          nullptr, mGraph);
    if (rc >= 0) {
        rc = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                          mGraph);
    }
    if (rc >= 0) {
        const AVPixelFormat formats[] = {AV_PIX_FMT_PAL8, AV_PIX_FMT_NONE};
        rc = av_opt_set_int_list(sink, "pix_fmts", formats, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
    }
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    if (rc >= 0 && outputs && inputs) {
        outputs->name = av_strdup("in");
        outputs->filter_ctx = input;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = sink;
        const QByteArray description =
            QStringLiteral("split[a][b];[a]palettegen=stats_mode=single:max_colors=%1[p];"
                           "[b][p]paletteuse=new=1:dither=%2")
                .arg(maxColours)
                .arg(QLatin1String(dither))
                .toLatin1();
        rc = avfilter_graph_parse_ptr(mGraph, description.constData(), &inputs, &outputs, nullptr);
        if (rc >= 0) {
            rc = avfilter_graph_config(mGraph, nullptr);
        }
    } else if (rc >= 0) {
        rc = AVERROR(ENOMEM);
    }
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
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

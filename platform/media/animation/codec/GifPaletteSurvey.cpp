#include "GifPaletteSurvey.h"

#include "GifPaletteFilter.h"
#include "ImageFrameView.h"
#include "platform/media/avcodec/JuxFFmpegError.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

GifPaletteSurvey::GifPaletteSurvey(QSize size, int maxColours)
{
    mGraph = avfilter_graph_alloc();
    mPalette = av_frame_alloc();
    if (!mGraph || !mPalette) {
        mError = QStringLiteral("Out of memory");
        return;
    }
    mGraph->nb_threads = 1;
    const QByteArray source = GifPaletteFilter::bufferArguments(size, 25);
    const QByteArray options = QStringLiteral("max_colors=%1:stats_mode=full").arg(maxColours).toLatin1();
    AVFilterContext* input = nullptr;
    AVFilterContext* palettegen = nullptr;
    AVFilterContext* sink = nullptr;
    int rc = avfilter_graph_create_filter(&input, avfilter_get_by_name("buffer"), "in", source.constData(),
                                          nullptr, mGraph);
    if (rc >= 0) {
        rc = avfilter_graph_create_filter(&palettegen, avfilter_get_by_name("palettegen"), "palettegen",
                                          options.constData(), nullptr, mGraph);
    }
    if (rc >= 0) {
        rc = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                          mGraph);
    }
    if (rc >= 0) {
        rc = avfilter_link(input, 0, palettegen, 0);
    }
    if (rc >= 0) {
        rc = avfilter_link(palettegen, 0, sink, 0);
    }
    if (rc >= 0) {
        rc = avfilter_graph_config(mGraph, nullptr);
    }
    if (rc < 0) {
        failed(QStringLiteral("Cannot set up the palette survey"), rc);
        return;
    }
    mSource = input;
    mSink = sink;
}

GifPaletteSurvey::~GifPaletteSurvey()
{
    waitForCount();
    avfilter_graph_free(&mGraph);
    av_frame_free(&mPalette);
}

bool GifPaletteSurvey::failed(const QString& what, int code)
{
    mError = what + QStringLiteral(": ") + juxFFmpegError(code);
    return false;
}

bool GifPaletteSurvey::waitForCount()
{
    return !mCounting.valid() || mCounting.get();
}

bool GifPaletteSurvey::add(const QImage& image)
{
    if (!mSink || mFinished || !waitForCount()) {
        return false;
    }
    // The thread keeps a reference: a caller painting its next picture into the same image gets
    // a copy of its own.
    mCounting = std::async(std::launch::async, [this, image] { return count(image); });
    return true;
}

bool GifPaletteSurvey::count(const QImage& image)
{
    const ImageFrameView view(image, AV_PIX_FMT_RGB32, mNext++);
    if (!view.frame()) {
        mError = QStringLiteral("Out of memory");
        return false;
    }
    // The source copies the picture (the view owns no buffer); pushed, palettegen counts its
    // colours now instead of the pictures piling up before it.
    const int rc = av_buffersrc_add_frame_flags(mSource, const_cast<AVFrame*>(view.frame()),
                                                AV_BUFFERSRC_FLAG_KEEP_REF | AV_BUFFERSRC_FLAG_PUSH);
    return rc >= 0 || failed(QStringLiteral("Cannot count the colours"), rc);
}

const AVFrame* GifPaletteSurvey::finish()
{
    if (!mSink) {
        return nullptr;
    }
    if (mFinished) {
        return mPalette->data[0] ? mPalette : nullptr;
    }
    mFinished = true;
    if (!waitForCount()) {
        return nullptr;
    }
    int rc = av_buffersrc_add_frame(mSource, nullptr);
    if (rc >= 0) {
        rc = av_buffersink_get_frame(mSink, mPalette);
    }
    if (rc < 0) {
        failed(QStringLiteral("Cannot make the palette"), rc);
        return nullptr;
    }
    return mPalette;
}

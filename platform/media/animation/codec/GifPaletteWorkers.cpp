#include "GifPaletteWorkers.h"

#include "ImageFrameView.h"

#include <sched.h>

#include <algorithm>

GifPaletteWorkers::GifPaletteWorkers(QSize size, int frameRate, int maxColours, const char* dither,
                                     const AVFrame* palette, int threads)
{
    const int count = std::max(1, threads);
    for (int i = 0; i < count; ++i) {
        auto filter = std::make_unique<GifPaletteFilter>(size, frameRate, maxColours, dither, palette);
        if (!filter->isValid()) {
            mError = filter->errorString();
            return;
        }
        mFilters.push_back(std::move(filter));
    }
}

GifPaletteWorkers::~GifPaletteWorkers()
{
    for (auto& running : mRunning) {
        for (AVFrame* frame : running.get().frames) {
            av_frame_free(&frame);
        }
    }
    for (auto& ready : mReady) {
        av_frame_free(&ready.second);
    }
}

int GifPaletteWorkers::usableCores(int cap)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::max(1, std::min(cores, cap));
}

bool GifPaletteWorkers::failed(const QString& error)
{
    if (mError.isEmpty()) {
        mError = error;
    }
    return false;
}

GifPaletteFilter::Output GifPaletteWorkers::keepIn(Done& done)
{
    return [&done](const AVFrame* out) {
        AVFrame* kept = av_frame_clone(out);
        if (kept) {
            done.frames.push_back(kept);
        }
        return kept != nullptr;
    };
}

GifPaletteWorkers::Done GifPaletteWorkers::reduce(GifPaletteFilter& filter, const QImage& image, qint64 pts)
{
    Done done;
    const ImageFrameView view(image, AV_PIX_FMT_RGB32, pts);
    if (!view.frame()) {
        done.error = QStringLiteral("Out of memory");
        return done;
    }
    const bool ok = filter.push(view.frame(), keepIn(done));
    if (!ok) {
        done.error = filter.errorString().isEmpty() ? QStringLiteral("Out of memory") : filter.errorString();
    }
    return done;
}

bool GifPaletteWorkers::collect(Done done, const GifPaletteFilter::Output& output)
{
    for (AVFrame* frame : done.frames) {
        AVFrame*& slot = mReady[frame->pts];
        av_frame_free(&slot);
        slot = frame;
    }
    if (!done.error.isEmpty()) {
        return failed(done.error);
    }
    while (!mExpected.empty()) {
        const auto ready = mReady.find(mExpected.front());
        if (ready == mReady.end()) {
            return true;
        }
        AVFrame* frame = ready->second;
        mReady.erase(ready);
        mExpected.pop_front();
        const bool ok = output(frame);
        av_frame_free(&frame);
        if (!ok) {
            return failed(QStringLiteral("Cannot write a picture"));
        }
    }
    return true;
}

bool GifPaletteWorkers::takeOldest(const GifPaletteFilter::Output& output)
{
    Done done = mRunning.front().get();
    mRunning.pop_front();
    return collect(std::move(done), output);
}

bool GifPaletteWorkers::push(const QImage& image, qint64 pts, const GifPaletteFilter::Output& output)
{
    if (!isValid()) {
        return false;
    }
    mExpected.push_back(pts);
    GifPaletteFilter& filter = *mFilters[mNext++ % mFilters.size()];
    if (mFilters.size() == 1) {
        return collect(reduce(filter, image, pts), output);
    }
    // The filter is free: the job before on it was the oldest running one, taken here.
    if (mRunning.size() == mFilters.size() && !takeOldest(output)) {
        return false;
    }
    mRunning.push_back(
        std::async(std::launch::async, [&filter, image, pts] { return reduce(filter, image, pts); }));
    return true;
}

bool GifPaletteWorkers::flush(const GifPaletteFilter::Output& output)
{
    while (!mRunning.empty()) {
        if (!takeOldest(output)) {
            return false;
        }
    }
    for (auto& filter : mFilters) {
        Done done;
        const bool ok = filter->flush(keepIn(done));
        if (!ok) {
            done.error = filter->errorString();
        }
        if (!collect(std::move(done), output)) {
            return false;
        }
    }
    return mExpected.empty() || failed(QStringLiteral("Pictures were lost in the palette filters"));
}

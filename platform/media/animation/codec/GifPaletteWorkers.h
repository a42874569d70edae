#pragma once

#include "GifPaletteFilter.h"

#include <QImage>
#include <QString>

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <vector>

// Pictures reduced to their palette by several GifPaletteFilters at once, one thread each, and
// passed on in the order they came. Each picture is reduced on its own (one palette for all, or
// one made from the picture), so the file is the same as with one filter.
class GifPaletteWorkers
{
public:
    // `palette`: see GifPaletteFilter; `threads` below 2: everything on the caller's thread.
    GifPaletteWorkers(QSize size, int frameRate, int maxColours, const char* dither, const AVFrame* palette,
                      int threads);
    ~GifPaletteWorkers();
    GifPaletteWorkers(const GifPaletteWorkers&) = delete;
    GifPaletteWorkers& operator=(const GifPaletteWorkers&) = delete;

    bool isValid() const { return mError.isEmpty(); }
    QString errorString() const { return mError; }

    // The cores this process may run on, at most `cap`.
    static int usableCores(int cap);

    // An RGB32 picture of the size given, `pts` rising; `output` gets the pictures done so far,
    // in order, on the caller's thread.
    bool push(const QImage& image, qint64 pts, const GifPaletteFilter::Output& output);
    // Every picture still inside, in order.
    bool flush(const GifPaletteFilter::Output& output);

private:
    struct Done
    {
        QString error;
        std::vector<AVFrame*> frames;
    };
    static GifPaletteFilter::Output keepIn(Done& done);
    static Done reduce(GifPaletteFilter& filter, const QImage& image, qint64 pts);
    bool collect(Done done, const GifPaletteFilter::Output& output);
    bool takeOldest(const GifPaletteFilter::Output& output);
    bool failed(const QString& error);

    std::vector<std::unique_ptr<GifPaletteFilter>> mFilters;
    std::deque<std::future<Done>> mRunning;
    // Pictures out of their filter, by pts, waiting for the ones before them.
    std::map<qint64, AVFrame*> mReady;
    std::deque<qint64> mExpected;
    size_t mNext = 0;
    QString mError;
};

#pragma once

#include <QImage>
#include <QString>

#include <future>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/frame.h>
}

// FFmpeg's palettegen over all the pictures of an animation: one palette for the whole file, so
// that a pixel that does not change keeps its colour index and the GIF encoder can leave it out.
// The colours of a picture are counted on a thread of its own while the caller makes the next.
class GifPaletteSurvey
{
public:
    // `maxColours` 4 ... 256.
    GifPaletteSurvey(QSize size, int maxColours);
    ~GifPaletteSurvey();
    GifPaletteSurvey(const GifPaletteSurvey&) = delete;
    GifPaletteSurvey& operator=(const GifPaletteSurvey&) = delete;

    bool isValid() const { return mSink != nullptr; }
    QString errorString() const { return mError; }

    // An RGB32 picture of the size given; false when this one or one before failed.
    bool add(const QImage& image);
    // The palette of all pictures added (16x16 RGB32), owned by the survey; null on a failure.
    const AVFrame* finish();

private:
    bool failed(const QString& what, int code);
    bool count(const QImage& image);
    bool waitForCount();

    AVFilterGraph* mGraph = nullptr;
    AVFilterContext* mSource = nullptr;
    AVFilterContext* mSink = nullptr;
    AVFrame* mPalette = nullptr;
    std::future<bool> mCounting;
    qint64 mNext = 0;
    bool mFinished = false;
    QString mError;
};

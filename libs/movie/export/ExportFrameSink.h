#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

struct AVFrame;

// One encoder of the export behind one interface: frames in, then `close` to complete the file
// or `cancel` to drop it.
class ExportFrameSink
{
public:
    enum class Offer
    {
        Taken,
        Busy,
        Failed,
    };

    virtual ~ExportFrameSink() = default;
    // Whether the encoder makes a smaller file when it sees every frame once before they are
    // added (a GIF's one palette); `survey` then takes them, in order, first.
    virtual bool takesSurvey() const { return false; }
    virtual bool survey(const QImage& frame)
    {
        Q_UNUSED(frame);
        return true;
    }
    // Busy: the encoder's queue is full; offer the same frame again later.
    virtual Offer addFrame(quint64 index, const QImage& frame) = 0;
    // A decoded picture that becomes the frame as it is, where nothing is drawn over the screen:
    // offered only when `takesAsIs` says so.
    virtual bool takesAsIs(const AVFrame* picture)
    {
        Q_UNUSED(picture);
        return false;
    }
    virtual Offer addPicture(quint64 index, const AVFrame* picture)
    {
        Q_UNUSED(index);
        Q_UNUSED(picture);
        return Offer::Failed;
    }
    virtual bool close() = 0;
    virtual void cancel() = 0;
    // Why the encoder failed, when it says (English, no path).
    virtual QString errorString() const { return QString(); }

    // Null, with a warning, when the encoder cannot be made. `quality` is 0-100.
    static std::unique_ptr<ExportFrameSink> create(int format, const QSize& size, const QString& path,
                                                   int fps, int quality);
    // The H.264 encoder on a thread of its own with a queue of three frames, with VAAPI when
    // `hardware` and a device exist; null when not ready.
    static std::unique_ptr<ExportFrameSink> createThreaded(const QSize& size, const QString& path, int fps,
                                                           int quality, bool hardware);
};

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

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

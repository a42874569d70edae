#pragma once

#include <QBrush>
#include <QImage>
#include <QObject>
#include <QTransform>

#include <functional>
#include <memory>

// The exact blur of a mosaic item's brush, made on a worker thread so that a large blur never
// holds the editor: the item shows a draft meanwhile and gets the exact brush on the GUI thread.
// One job per item; a new start, cancel() or the job's destruction drop a blur not yet delivered.
class MosaicBlurJob
{
public:
    // Gets the finished brush on the GUI thread; `settled` when it comes from settle().
    using Deliver = std::function<void(const QBrush& brush, bool settled)>;

    explicit MosaicBlurJob(Deliver deliver);
    ~MosaicBlurJob();
    MosaicBlurJob(const MosaicBlurJob&) = delete;
    MosaicBlurJob& operator=(const MosaicBlurJob&) = delete;

    // Blurs `image` (BlurImage with `kernelSize`) on the worker; the brush delivered has that
    // texture and `transform`.
    void start(const QImage& image, int kernelSize, const QTransform& transform);
    void cancel();
    bool isPending() const;
    // Waits for a pending blur and delivers it at once (an export must not show the draft).
    void settle();

    // Whether blurring this much on the GUI thread would keep it from the next event for long.
    static bool isLarge(QSize size, int kernelSize);
    // Whether a blur runs on the worker: another blur started now on the GUI thread would wait
    // for the processor threads that one holds.
    static bool isBusy();

private:
    struct Run;
    void deliver(const std::shared_ptr<Run>& run, bool settled);

    Deliver mDeliver;
    std::shared_ptr<Run> mRun;
    QObject mReceiver; // lives on the GUI thread; the worker posts its result here
};

#pragma once

#include "editor/items/mosaic/MosaicBlurMemo.h"

#include <QBrush>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QTransform>

#include <functional>
#include <memory>

// The exact blur of a mosaic item's brush, made so that a large blur never holds the editor:
// the picture to blur is rendered on the GUI thread a band of rows per turn of the event loop,
// then blurred in the background (BackgroundBlur), while the item shows a draft; the exact brush
// comes back on the GUI thread. One job per item; a new start, cancel() or the job's destruction
// drop a blur not yet delivered. The job keeps the item's last exact blur, so that the same
// picture is not blurred again.
class MosaicBlurJob
{
public:
    // Gets the finished brush on the GUI thread; `settled` when it comes from settle().
    using Deliver = std::function<void(const QBrush& brush, bool settled)>;
    // Paints rows [top, bottom) of the picture to blur into `target` (premultiplied, of the
    // picture's size); false when there is nothing to render from any more.
    using RenderRows = std::function<bool(QImage& target, int top, int bottom)>;

    explicit MosaicBlurJob(Deliver deliver);
    ~MosaicBlurJob();
    MosaicBlurJob(const MosaicBlurJob&) = delete;
    MosaicBlurJob& operator=(const MosaicBlurJob&) = delete;

    // Renders a picture of `size` through `render`, then blurs it (BlurImage with `kernelSize`)
    // on the worker; the brush delivered has that texture and `transform`.
    void start(QSize size, RenderRows render, int kernelSize, const QTransform& transform);
    void cancel();
    bool isPending() const;
    // Renders what is left and waits for the blur, then delivers it at once (an export must not
    // show the draft).
    void settle();
    // The exact blur of `picture`, made here and now unless it is the one last made.
    QImage blurAtOnce(const QImage& picture, int kernelSize);
    // The last exact blur made of this very picture with this kernel; null when there is none.
    QImage remembered(const QImage& picture, int kernelSize) const;

    // How many exact blurs every job has made, at once or in the background.
    static quint64 blursMade();

    // Whether blurring this much on the GUI thread would keep it from the next event for long.
    static bool isLarge(QSize size, int kernelSize);
    // Whether a blur runs on the worker: another blur started now on the GUI thread would wait
    // for the processor threads that one holds.
    static bool isBusy();
    // The rows rendered per turn for a picture this wide.
    static int bandRows(int width);

private:
    struct Run;
    void renderBand(const std::shared_ptr<Run>& run);
    void onBandTimer();
    // Blurs the rendered picture in the background, or delivers the remembered blur of it.
    void submit(const std::shared_ptr<Run>& run, bool settling);
    void deliver(const std::shared_ptr<Run>& run, bool settled);
    void take(const QImage& blurred, const QTransform& transform, bool settled);

    Deliver mDeliver;
    std::shared_ptr<Run> mRun;
    QObject mReceiver; // lives on the GUI thread; the worker posts its result here
    QTimer mBands; // renders the next band in each turn of the event loop
    MosaicBlurMemo mMemo;
};

#include "editor/items/mosaic/MosaicBlurJob.h"

#include "platform/kits/JuxVision.h"
#include "utils/LargePixelBuffer.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

namespace {

// About 20 ms of blurring on one core of a desktop processor (pixels times kernel taps).
constexpr qint64 kLargeBlurWork = 24'000'000;

// About 2 ms of rendering a canvas on one core: the most a turn of the event loop gives to it.
constexpr qint64 kBandPixels = 1 << 20;

std::atomic<int> g_running{0};

// One blur at a time (BlurImage spreads over the cores itself); stale runs skip their work.
QThreadPool& blurPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

} // namespace

struct MosaicBlurJob::Run
{
    QMutex mutex;
    QWaitCondition finished;
    // The picture to blur, then the blurred one. GUI thread only until submitted.
    QImage image;
    RenderRows render;
    int rendered = 0; // rows of image rendered so far
    bool submitted = false;
    int kernelSize = 0;
    QTransform transform;
    QObject* receiver = nullptr; // null once the run is dropped
    std::atomic<bool> dropped{false}; // read between bands of the blur, without the lock
    bool done = false;
    bool delivered = false;
};

MosaicBlurJob::MosaicBlurJob(Deliver deliver) : mDeliver(std::move(deliver))
{
    mBands.setInterval(0);
    QObject::connect(&mBands, &QTimer::timeout, &mReceiver, [this] { onBandTimer(); });
}

MosaicBlurJob::~MosaicBlurJob()
{
    cancel();
}

bool MosaicBlurJob::isBusy()
{
    return g_running.load() > 0;
}

bool MosaicBlurJob::isLarge(QSize size, int kernelSize)
{
    return qint64(size.width()) * qint64(size.height()) * qint64(kernelSize) > kLargeBlurWork;
}

int MosaicBlurJob::bandRows(int width)
{
    return int(qMax<qint64>(1, kBandPixels / qMax(1, width)));
}

void MosaicBlurJob::start(QSize size, RenderRows render, int kernelSize, const QTransform& transform)
{
    cancel();
    auto run = std::make_shared<Run>();
    // Memory kept for large pictures: a 4K canvas is 33 MB of pages to fault in otherwise.
    run->image = LargePixelBuffer::image(size, QImage::Format_ARGB32_Premultiplied);
    if (run->image.isNull()) {
        qWarning() << "[MosaicBlurJob::start] no memory for a picture of" << size;
        return;
    }
    run->render = std::move(render);
    run->kernelSize = kernelSize;
    run->transform = transform;
    run->receiver = &mReceiver;
    mRun = run;
    mBands.start();
}

void MosaicBlurJob::renderBand(const std::shared_ptr<Run>& run)
{
    const int top = run->rendered;
    const int bottom = qMin(run->image.height(), top + bandRows(run->image.width()));
    // Whatever the render sets off may start or drop this job's run: then this one is stale.
    const bool rendered = run->render(run->image, top, bottom);
    if (run != mRun) {
        return;
    }
    if (!rendered) {
        cancel();
        return;
    }
    run->rendered = bottom;
}

void MosaicBlurJob::onBandTimer()
{
    const std::shared_ptr<Run> run = mRun;
    if (!run || run->submitted) {
        mBands.stop();
        return;
    }
    renderBand(run);
    if (run == mRun && run->rendered >= run->image.height()) {
        mBands.stop();
        submit(run);
    }
}

void MosaicBlurJob::submit(const std::shared_ptr<Run>& run)
{
    run->submitted = true;
    run->render = nullptr;
    ++g_running;
    blurPool().start(QRunnable::create([this, run] {
        QImage source;
        {
            QMutexLocker lock(&run->mutex);
            if (!run->receiver) {
                --g_running;
                return;
            }
            source = run->image;
        }
        QImage blurred = LargePixelBuffer::image(source.size(), QImage::Format_ARGB32_Premultiplied);
        const auto dropped = [&run] { return run->dropped.load(); };
        if (blurred.isNull() || !BlurImageInto(source, blurred, run->kernelSize, dropped)) {
            if (run->dropped) {
                // Stopped half-way: a newer stroke wants the cores.
                --g_running;
                return;
            }
            blurred = source;
            BlurImage(blurred, run->kernelSize);
        }
        --g_running;
        QMutexLocker lock(&run->mutex);
        run->image = blurred;
        run->done = true;
        run->finished.wakeAll();
        // The receiver is alive while the run is wanted: dropping it clears the pointer under
        // this lock before the receiver can go.
        if (run->receiver) {
            QMetaObject::invokeMethod(
                run->receiver, [this, run] { deliver(run, false); }, Qt::QueuedConnection);
        }
    }));
}

void MosaicBlurJob::cancel()
{
    mBands.stop();
    if (!mRun) {
        return;
    }
    mRun->dropped = true;
    QMutexLocker lock(&mRun->mutex);
    mRun->receiver = nullptr;
    mRun->finished.wakeAll();
    lock.unlock();
    mRun.reset();
}

bool MosaicBlurJob::isPending() const
{
    return mRun != nullptr;
}

void MosaicBlurJob::settle()
{
    if (!mRun) {
        return;
    }
    std::shared_ptr<Run> run = mRun;
    mBands.stop();
    while (run == mRun && !run->submitted && run->rendered < run->image.height()) {
        renderBand(run);
    }
    if (run != mRun) {
        return;
    }
    if (!run->submitted) {
        submit(run);
    }
    {
        QMutexLocker lock(&run->mutex);
        while (!run->done && run->receiver) {
            run->finished.wait(&run->mutex);
        }
    }
    deliver(run, true);
}

void MosaicBlurJob::deliver(const std::shared_ptr<Run>& run, bool settled)
{
    if (run != mRun) {
        return; // dropped, or already delivered by settle()
    }
    QImage image;
    {
        QMutexLocker lock(&run->mutex);
        if (!run->done || run->delivered) {
            return;
        }
        run->delivered = true;
        image = run->image;
    }
    mRun.reset();
    QBrush brush(image);
    brush.setTransform(run->transform);
    if (mDeliver) {
        mDeliver(brush, settled);
    }
}

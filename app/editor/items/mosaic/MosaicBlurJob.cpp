#include "editor/items/mosaic/MosaicBlurJob.h"

#include "platform/kits/JuxVision.h"
#include "utils/LargePixelBuffer.h"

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
    QImage image;
    int kernelSize = 0;
    QTransform transform;
    QObject* receiver = nullptr; // null once the run is dropped
    std::atomic<bool> dropped{false}; // read between bands of the blur, without the lock
    bool done = false;
    bool delivered = false;
};

MosaicBlurJob::MosaicBlurJob(Deliver deliver) : mDeliver(std::move(deliver))
{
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

void MosaicBlurJob::start(const QImage& image, int kernelSize, const QTransform& transform)
{
    cancel();
    auto run = std::make_shared<Run>();
    run->image = image;
    run->kernelSize = kernelSize;
    run->transform = transform;
    run->receiver = &mReceiver;
    mRun = run;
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
        // Memory kept for large pictures: a 4K canvas is 33 MB of pages to fault in otherwise.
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

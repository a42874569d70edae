#include "editor/items/mosaic/MosaicBlurJob.h"

#include "platform/kits/BackgroundBlur.h"
#include "platform/kits/JuxVision.h"
#include "utils/LargePixelBuffer.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>

namespace {

// About 20 ms of blurring on one core of a desktop processor (pixels times kernel taps).
constexpr qint64 kLargeBlurWork = 24'000'000;

// About 2 ms of rendering a canvas on one core: the most a turn of the event loop gives to it.
constexpr qint64 kBandPixels = 1 << 20;

std::atomic<int> g_running{0};
std::atomic<quint64> g_made{0};

// One blur at a time (each spreads over the cores itself); stale runs skip their work.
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
    // The picture to blur. GUI thread only.
    QImage image;
    RenderRows render;
    int rendered = 0; // rows of image rendered so far
    bool submitted = false;
    int kernelSize = 0;
    QTransform transform;
    MosaicBlurMemo::Key key; // of the rendered picture
    std::shared_ptr<BackgroundBlur> blur; // from submit() on
    QObject* receiver = nullptr; // null once the run is dropped
    std::atomic<bool> dropped{false}; // read before each band of the blur, without the lock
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

quint64 MosaicBlurJob::blursMade()
{
    return g_made.load();
}

bool MosaicBlurJob::isLarge(QSize size, int kernelSize)
{
    return qint64(size.width()) * qint64(size.height()) * qint64(kernelSize) > kLargeBlurWork;
}

int MosaicBlurJob::bandRows(int width)
{
    return int(qMax<qint64>(1, kBandPixels / qMax(1, width)));
}

QImage MosaicBlurJob::remembered(const QImage& picture, int kernelSize) const
{
    return mMemo.find(MosaicBlurMemo::keyOf(picture, kernelSize));
}

QImage MosaicBlurJob::blurAtOnce(const QImage& picture, int kernelSize)
{
    const MosaicBlurMemo::Key key = MosaicBlurMemo::keyOf(picture, kernelSize);
    QImage blurred = mMemo.find(key);
    if (!blurred.isNull()) {
        return blurred;
    }
    blurred = picture;
    BlurImage(blurred, kernelSize);
    ++g_made;
    mMemo.keep(key, blurred);
    return blurred;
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
        submit(run, false);
    }
}

void MosaicBlurJob::submit(const std::shared_ptr<Run>& run, bool settling)
{
    run->submitted = true;
    run->render = nullptr;
    run->key = MosaicBlurMemo::keyOf(run->image, run->kernelSize);
    const QImage known = mMemo.find(run->key);
    if (!known.isNull()) {
        // The same picture as the last blur: nothing to make.
        mRun.reset();
        take(known, run->transform, settling);
        return;
    }
    // Weak: the blur keeps its callback, and the run keeps the blur.
    const auto dropped = [weak = std::weak_ptr<Run>(run)] {
        const std::shared_ptr<Run> alive = weak.lock();
        return !alive || alive->dropped.load();
    };
    run->blur = std::make_shared<BackgroundBlur>(
        run->image, run->kernelSize, dropped,
        LargePixelBuffer::image(run->image.size(), QImage::Format_ARGB32_Premultiplied));
    if (!run->blur->isValid()) {
        qWarning() << "[MosaicBlurJob::submit] no memory for the blur of" << run->image.size();
        cancel();
        return;
    }
    ++g_running;
    const std::shared_ptr<BackgroundBlur> blur = run->blur;
    blurPool().start(QRunnable::create([this, run, blur] {
        const bool complete = !run->dropped && blur->run();
        if (complete) {
            QMutexLocker lock(&run->mutex);
            // The receiver is alive while the run is wanted: dropping or delivering the run clears
            // the pointer under this lock before the receiver can go.
            if (run->receiver) {
                QMetaObject::invokeMethod(
                    run->receiver, [this, run] { deliver(run, false); }, Qt::QueuedConnection);
            }
        }
        // Only now: a worker that counts as idle has posted whatever it will post.
        --g_running;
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
        submit(run, true);
    }
    if (run != mRun) {
        return; // delivered from the memo
    }
    // The bands no background thread has begun are blurred here, at the GUI thread's priority.
    if (run->blur->finish()) {
        deliver(run, true);
    }
}

void MosaicBlurJob::deliver(const std::shared_ptr<Run>& run, bool settled)
{
    if (run != mRun) {
        return; // dropped, or already delivered by settle()
    }
    mRun.reset();
    {
        // After settle() the worker may still finish its part: nothing more comes back.
        QMutexLocker lock(&run->mutex);
        run->receiver = nullptr;
    }
    const QImage blurred = run->blur->result();
    ++g_made;
    mMemo.keep(run->key, blurred);
    take(blurred, run->transform, settled);
}

void MosaicBlurJob::take(const QImage& blurred, const QTransform& transform, bool settled)
{
    QBrush brush(blurred);
    brush.setTransform(transform);
    if (mDeliver) {
        mDeliver(brush, settled);
    }
}

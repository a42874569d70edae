#include "platform/kits/BackgroundBlur.h"

#include "platform/kits/JuxVision.h"
#include "platform/kits/OpenCvCalls.h"
#include "platform/kits/ThreadPriority.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <utility>

namespace {

// Bands per thread: fewer leave threads idle at the end, more repeat the rows a kernel reaches
// beyond each band.
constexpr int kBandsPerThread = 3;
// The most rows of a band, so that a stop is heard soon.
constexpr int kMostBandRows = 512;

// The helpers of the thread that runs a blur; their threads only ever blur in the background.
QThreadPool& helperPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, BackgroundBlur::threadCount() - 1));
        return p;
    }();
    return *pool;
}

} // namespace

struct BackgroundBlur::State
{
    QImage source;
    QImage target;
    uchar* rows = nullptr; // the target's first row, taken once: scanLine() from several threads races
    qsizetype bytesPerLine = 0;
    int kernelSize = 0;
    Stopped stopped;
    int bandRows = 1;
    int bands = 0;

    QMutex mutex;
    QWaitCondition changed;
    int next = 0; // the first band nobody has begun
    int done = 0;
    bool halted = false;

    bool claim(int& band)
    {
        QMutexLocker lock(&mutex);
        if (halted || next >= bands) {
            return false;
        }
        band = next++;
        return true;
    }

    // Blurs bands until none is left or the blur is stopped.
    void work()
    {
        int band = 0;
        while (claim(band)) {
            if (stopped && stopped()) {
                QMutexLocker lock(&mutex);
                halted = true;
                changed.wakeAll();
                return;
            }
            const int top = band * bandRows;
            const int bottom = std::min(source.height(), top + bandRows);
            BlurImageRows(source, kernelSize, top, bottom, rows + top * bytesPerLine, bytesPerLine);
            QMutexLocker lock(&mutex);
            if (++done == bands) {
                changed.wakeAll();
            }
        }
    }

    bool waitForBands()
    {
        QMutexLocker lock(&mutex);
        while (done < bands && !halted) {
            changed.wait(&mutex);
        }
        return done == bands;
    }
};

BackgroundBlur::BackgroundBlur(const QImage& source, int kernelSize, Stopped stopped, QImage target)
    : mState(std::make_shared<State>())
{
    State& s = *mState;
    s.source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    s.kernelSize = kernelSize | 1;
    s.stopped = std::move(stopped);
    if (s.source.isNull() || s.kernelSize < 3) {
        s.target = s.source;
        return;
    }
    if (target.size() != s.source.size() || target.format() != QImage::Format_ARGB32_Premultiplied) {
        target = QImage(s.source.size(), QImage::Format_ARGB32_Premultiplied);
    }
    if (target.isNull()) {
        return;
    }
    target.setDevicePixelRatio(source.devicePixelRatio());
    s.target = std::move(target);
    s.rows = s.target.bits();
    s.bytesPerLine = s.target.bytesPerLine();
    s.bandRows = bandRows(s.source.height(), s.kernelSize);
    s.bands = (s.source.height() + s.bandRows - 1) / s.bandRows;
}

BackgroundBlur::~BackgroundBlur() = default;

bool BackgroundBlur::isValid() const
{
    return !mState->target.isNull();
}

int BackgroundBlur::threadCount()
{
    // OpenCV counts the cores this process may run on (its affinity, its control group).
    return std::max(1, OpenCvCalls::cpuCount() - 1);
}

int BackgroundBlur::bandRows(int height, int kernelSize)
{
    const int parts = kBandsPerThread * threadCount();
    const int even = (std::max(1, height) + parts - 1) / parts;
    return std::min(kMostBandRows, std::max(2 * (kernelSize | 1), even));
}

bool BackgroundBlur::run()
{
    if (!isValid()) {
        return false;
    }
    ThreadPriority::makeCurrentThreadBackground();
    const std::shared_ptr<State> state = mState;
    bool complete = false;
    // Inside a parallel loop of its own OpenCV blurs each band on the thread that asks, so the
    // bands stay on these threads and off the GUI thread's core.
    OpenCvCalls::runAsParallelBody([&] {
        const int helpers = std::min(state->bands, threadCount()) - 1;
        for (int i = 0; i < helpers; ++i) {
            helperPool().start(QRunnable::create([state] {
                ThreadPriority::makeCurrentThreadBackground();
                state->work();
            }));
        }
        state->work();
        complete = state->waitForBands();
    });
    return complete;
}

bool BackgroundBlur::finish()
{
    if (!isValid()) {
        return false;
    }
    mState->work();
    return mState->waitForBands();
}

QImage BackgroundBlur::result() const
{
    return mState->target;
}

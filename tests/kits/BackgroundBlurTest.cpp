// The blur made beside the GUI: the same pixels as the blur made at once, on threads of their
// own that stand below the program's main thread, and finished at once by whoever needs it.
#include "platform/kits/BackgroundBlur.h"
#include "platform/kits/JuxVision.h"
#include "platform/kits/ThreadPriority.h"

#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace bgblur {

int niceOf(pid_t thread)
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

int backgroundNice()
{
    return std::min(19, niceOf(getpid()) + ThreadPriority::kBackgroundNiceLevels);
}

// Every row and column differ, so a band that read the wrong rows at its seams would show.
QImage texture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgba((x * 7 + y * 13) % 256, (x * x + y * 3) % 256, (y * y / 7 + x) % 256, 128 + (x + y) % 128);
        }
    }
    return image;
}

// What each thread that blurred a band saw of itself.
struct Seen
{
    std::mutex mutex;
    std::set<pid_t> threads;
    std::set<int> nices;
    void note()
    {
        const pid_t self = gettid();
        std::lock_guard<std::mutex> lock(mutex);
        threads.insert(self);
        nices.insert(niceOf(self));
    }
};

// run() lowers the thread it is called on for good, so it gets a thread of its own.
bool runOnAThread(BackgroundBlur& blur)
{
    bool complete = false;
    std::thread thread([&] { complete = blur.run(); });
    thread.join();
    return complete;
}

} // namespace bgblur

TEST(BackgroundBlur, MakesTheSamePixelsAsTheBlurMadeAtOnce)
{
    struct Case
    {
        QSize size;
        int kernel;
    };
    // A band each, fewer rows than threads, one row, and many bands with the editor's kernels.
    const Case cases[] = {{{50, 1}, 21}, {{33, 5}, 3}, {{97, 1900}, 3}, {{97, 1900}, 21}, {{64, 1500}, 101},
                          {{300, 2}, 301}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " kernel " << c.kernel);
        const QImage source = bgblur::texture(c.size.width(), c.size.height());
        QImage whole = source;
        BlurImage(whole, c.kernel);
        BackgroundBlur blur(source, c.kernel, {});
        ASSERT_TRUE(blur.isValid());
        ASSERT_TRUE(bgblur::runOnAThread(blur));
        EXPECT_EQ(blur.result(), whole);
    }
}

TEST(BackgroundBlur, BandsRunOnBackgroundThreadsLeavingOneCore)
{
    const QImage source = bgblur::texture(200, 3000);
    bgblur::Seen seen;
    BackgroundBlur blur(source, 21, [&seen] {
        seen.note();
        return false;
    });
    ASSERT_TRUE(bgblur::runOnAThread(blur));
    EXPECT_EQ(seen.nices, std::set<int>{bgblur::backgroundNice()});
    EXPECT_LE(int(seen.threads.size()), std::max(1, QThread::idealThreadCount() - 1));
    EXPECT_EQ(seen.threads.count(gettid()), 0u) << "the test's own thread blurred a band";
    EXPECT_EQ(bgblur::niceOf(gettid()), bgblur::niceOf(getpid()));
}

TEST(BackgroundBlur, FinishBlursWhatIsLeftOnTheCallersThreadAtItsPriority)
{
    const QImage source = bgblur::texture(120, 2500);
    QImage whole = source;
    BlurImage(whole, 21);
    bgblur::Seen seen;
    BackgroundBlur blur(source, 21, [&seen] {
        seen.note();
        return false;
    });
    // Nothing runs it in the background: every band is left to finish().
    ASSERT_TRUE(blur.finish());
    EXPECT_EQ(blur.result(), whole);
    EXPECT_EQ(seen.threads, std::set<pid_t>{gettid()});
    EXPECT_EQ(bgblur::niceOf(gettid()), bgblur::niceOf(getpid())) << "finish() lowered the caller";

    // While the background threads work, finish() takes what they have not begun.
    BackgroundBlur shared(source, 21, {});
    bool ran = false;
    std::thread background([&] { ran = shared.run(); });
    EXPECT_TRUE(shared.finish());
    background.join();
    EXPECT_TRUE(ran);
    EXPECT_EQ(shared.result(), whole);
}

TEST(BackgroundBlur, AStopLeavesTheBandsNotBegun)
{
    const QImage source = bgblur::texture(64, 3000);
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb untouched = qRgba(1, 2, 3, 255);
    target.fill(untouched);
    // Asked on each band's thread.
    std::atomic<int> asked{0};
    BackgroundBlur blur(source, 21, [&asked] { return ++asked > 0; }, target);
    EXPECT_FALSE(bgblur::runOnAThread(blur));
    EXPECT_FALSE(blur.finish());
    EXPECT_EQ(blur.result().pixel(10, 0), untouched);
    EXPECT_EQ(blur.result().pixel(10, 2999), untouched);
}

TEST(BackgroundBlur, SmallKernelsGiveThePictureAndANullPictureNothing)
{
    const QImage source = bgblur::texture(40, 30);
    for (int kernel : {-3, 0, 1}) {
        BackgroundBlur blur(source, kernel, {});
        ASSERT_TRUE(bgblur::runOnAThread(blur)) << kernel;
        EXPECT_EQ(blur.result(), source.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << kernel;
    }
    BackgroundBlur none(QImage(), 21, {});
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(bgblur::runOnAThread(none));
    EXPECT_FALSE(none.finish());
}

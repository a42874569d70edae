// Many recognitions at once (thirty restored pins with text) queue: no more run at a time, with
// their threads, than the cores the program may use hold, and the one looked at goes first.
#include "platform/kits/OcrRunQueue.h"
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrObject.h"
#include "platform/kits/OcrWorkerMessages.h"
#include "support/ChildProcess.h"
#include "support/OcrTextImage.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace OcrRunQueueTest {

using velmo::test::debianTessdataFile;
using velmo::test::renderTextImage;

// The queue's limits and the worker's path stay the program's outside a test that names others.
struct QueueLimits
{
    QueueLimits(int cores, int threads)
    {
        JuxOcr::OcrRunQueue::instance().setUsableCores(cores);
        JuxOcr::OcrRunQueue::instance().setThreadsPerRun(threads);
    }
    ~QueueLimits()
    {
        JuxOcr::OcrRunQueue::instance().setUsableCores(0);
        JuxOcr::OcrRunQueue::instance().setThreadsPerRun(0);
        JuxOcr::JuxOcrEngine::setWorkerProgram(QString());
    }
};

JuxOcr::JuxOcrParams paramsNamed(const QString& name)
{
    JuxOcr::JuxOcrParams params;
    params.recModelPath = debianTessdataFile(QStringLiteral("eng"));
    params.languageCode = name;
    return params;
}

// A worker that keeps its request as started.<pid> and waits, until go.<pid> appears, as a
// recognition that takes its time.
class HeldWorkers
{
public:
    HeldWorkers()
    {
        const QString path = mDir.filePath(QStringLiteral("worker.sh"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            const QByteArray d = QFile::encodeName(mDir.path());
            file.write("#!/bin/sh\ncat > " + d + "/req.$$\nmv " + d + "/req.$$ " + d +
                       "/started.$$\nwhile [ ! -e " + d + "/go.$$ ]; do sleep 0.02; done\nexit 1\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        JuxOcr::JuxOcrEngine::setWorkerProgram(path);
    }

    // The runs started so far, by the names their requests carry, in the order they started.
    QStringList started()
    {
        for (const QString& entry : QDir(mDir.path()).entryList({QStringLiteral("started.*")}, QDir::Files)) {
            if (mPids.contains(entry)) {
                continue;
            }
            QFile file(mDir.filePath(entry));
            JuxOcr::OcrWorkerMessages::Request request;
            if (file.open(QIODevice::ReadOnly) &&
                JuxOcr::OcrWorkerMessages::decodeRequest(file.readAll(), &request)) {
                mPids << entry;
                mNames << request.languageCode;
                mImages.insert(request.languageCode, request.image);
            }
        }
        return mNames;
    }
    // The picture each run's request carried, by its name.
    QImage imageOf(const QString& name) const { return mImages.value(name); }
    int releasedCount() const { return mReleased; }
    int holding() { return started().size() - mReleased; }
    // The oldest run still held ends.
    void releaseOne()
    {
        const QString pid = mPids.at(mReleased++).mid(QStringLiteral("started.").size());
        QFile(mDir.filePath(QStringLiteral("go.") + pid)).open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir mDir;
    QStringList mPids;
    QStringList mNames;
    QMap<QString, QImage> mImages;
    int mReleased = 0;
};

struct BoundCase
{
    const char* name;
    int cores;
    int threadsPerRun;
    int expectedBound;
};

TEST(OcrRunQueue, NoMoreRunAtOnceThanTheCoresHoldAndTheOneLookedAtGoesFirst)
{
    const BoundCase cases[] = {
        {"one core", 1, 1, 1},
        {"three cores, one thread a run", 3, 1, 3},
        {"four cores, two threads a run", 4, 2, 2},
        {"two cores, four threads a run", 2, 4, 1},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QueueLimits limits(c.cores, c.threadsPerRun);
        HeldWorkers workers;
        ASSERT_EQ(JuxOcr::OcrRunQueue::instance().maxRunning(), c.expectedBound);
        const QImage image = renderTextImage({QStringLiteral("Queued")});
        std::vector<std::unique_ptr<JuxOcr::JuxOcrObject>> runs;
        int most = 0;
        // More held than the bound fails at once rather than at the deadline.
        const auto holdingNow = [&] {
            const int holding = workers.holding();
            most = std::max(most, holding);
            return holding;
        };
        const auto ask = [&](int i) {
            runs.push_back(std::make_unique<JuxOcr::JuxOcrObject>(image, paramsNamed(QString::number(i)),
                                                                  JuxOcr::OcrModeLayout));
            ASSERT_FALSE(runs.back()->hasError());
        };
        // The first ones fill the cores, each asked for once the one before runs (a pin
        // recognised while another still is); the rest, asked for after them, wait.
        for (int i = 0; i < c.expectedBound; ++i) {
            ask(i);
            ASSERT_TRUE(QTest::qWaitFor([&] { return holdingNow() >= i + 1; }, 60000)) << "run " << i;
        }
        const int total = c.expectedBound + 6;
        for (int i = c.expectedBound; i < total; ++i) {
            ask(i);
        }
        const int lookedAt = c.expectedBound + 1;
        runs.at(size_t(lookedAt))->prefer();
        while (workers.releasedCount() < total) {
            workers.releaseOne();
            const int left = total - workers.releasedCount();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return holdingNow() == std::min(c.expectedBound, left) || most > c.expectedBound; },
                60000))
                << "held " << workers.holding() << " of " << left << " left";
            ASSERT_LE(most, c.expectedBound);
        }
        EXPECT_LE(most, c.expectedBound);
        // After the first ones: the one looked at, then the latest asked for first.
        QStringList expected;
        for (int i = 0; i < c.expectedBound; ++i) {
            expected << QString::number(i);
        }
        expected << QString::number(lookedAt);
        for (int i = total - 1; i >= c.expectedBound; --i) {
            if (i != lookedAt) {
                expected << QString::number(i);
            }
        }
        QStringList order = workers.started();
        std::sort(order.begin(), order.begin() + c.expectedBound);
        std::sort(expected.begin(), expected.begin() + c.expectedBound);
        EXPECT_EQ(order, expected);
        runs.clear();
        ASSERT_TRUE(QTest::qWaitFor([] { return JuxOcr::OcrRunQueue::instance().running() == 0; }, 60000));
    }
}

// Runs waiting behind others (thirty pins recognised at once) hold their pictures packed, or,
// for a picture that is stored (given so, or stored while the run waits), not at all until their
// turn; each worker still gets its picture exactly: pixels and format, alpha premultiplied or not.
TEST(OcrRunQueue, WaitingRunsHoldTheirPicturesSmallAndHandThemOnWhole)
{
    const QueueLimits limits(1, 1);
    HeldWorkers workers;
    const QImage::Format formats[] = {QImage::Format_RGB32,  QImage::Format_RGB32,
                                      QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB32,  QImage::Format_ARGB32_Premultiplied};
    constexpr int kRuns = 6;
    constexpr int kRead = 4;        // its picture is read at its turn
    constexpr int kStoredLater = 5; // its picture is stored while it waits (a pin's file written)
    std::vector<QImage> images;
    for (int i = 0; i < kRuns; ++i) {
        QImage image = renderTextImage({QStringLiteral("Waiting run %1").arg(i)}).convertToFormat(formats[i]);
        // Some alpha, so that a premultiplied picture must come back premultiplied.
        image.setPixel(3, 3, qRgba(40, 30, 20, 128));
        images.push_back(image);
    }
    std::atomic_int reads{0};
    std::vector<std::unique_ptr<JuxOcr::JuxOcrObject>> runs;
    const auto ask = [&](int i) {
        const JuxOcr::JuxOcrParams params = paramsNamed(QString::number(i));
        if (i == kRead) {
            const QImage image = images.at(size_t(i));
            runs.push_back(std::make_unique<JuxOcr::JuxOcrObject>(
                [&reads, image] {
                    ++reads;
                    return image;
                },
                params, JuxOcr::OcrModeLayout));
        } else {
            runs.push_back(
                std::make_unique<JuxOcr::JuxOcrObject>(images.at(size_t(i)), params, JuxOcr::OcrModeLayout));
        }
        ASSERT_FALSE(runs.back()->hasError());
    };
    ask(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workers.holding() == 1; }, 60000));
    for (int i = 1; i < kRuns; ++i) {
        ask(i);
    }
    for (int i = 1; i < kRuns; ++i) {
        if (i != kRead) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return runs.at(size_t(i))->pictureWaitsPacked(); }, 60000))
                << i;
        }
    }
    EXPECT_FALSE(runs.front()->pictureWaitsPacked()) << "the run that started at once packs nothing";
    const QImage stored = images.at(size_t(kStoredLater));
    runs.at(size_t(kStoredLater))->readPictureFrom([&reads, stored] {
        ++reads;
        return stored;
    });
    EXPECT_TRUE(runs.at(size_t(kStoredLater))->pictureWaitsStored());
    EXPECT_FALSE(runs.at(size_t(kStoredLater))->pictureWaitsPacked()) << "the pack stays beside the file";
    EXPECT_EQ(workers.holding(), 1);
    EXPECT_EQ(reads.load(), 0) << "a stored picture was read before its turn";
    while (workers.releasedCount() < kRuns) {
        workers.releaseOne();
        const int left = kRuns - workers.releasedCount();
        ASSERT_TRUE(QTest::qWaitFor([&] { return workers.holding() == std::min(1, left); }, 60000));
    }
    EXPECT_EQ(reads.load(), 2);
    for (int i = 0; i < kRuns; ++i) {
        const QImage sent = workers.imageOf(QString::number(i));
        EXPECT_EQ(sent.format(), images.at(size_t(i)).format()) << i;
        EXPECT_EQ(sent, images.at(size_t(i))) << i;
    }
    runs.clear();
    ASSERT_TRUE(QTest::qWaitFor([] { return JuxOcr::OcrRunQueue::instance().running() == 0; }, 60000));
}

// A running recognition's picture leaves memory once the worker has its request: only the
// request holds the pixels while the worker reads them.
TEST(OcrRunQueue, ARunsPictureGoesOnceTheWorkerHasItsRequest)
{
    const QueueLimits limits(1, 1);
    HeldWorkers workers;
    static std::atomic_bool freed{false};
    freed = false;
    const QImage text =
        renderTextImage({QStringLiteral("Handed over")}).convertToFormat(QImage::Format_RGB32);
    auto* pixels = static_cast<uchar*>(std::malloc(size_t(text.sizeInBytes())));
    ASSERT_NE(pixels, nullptr);
    std::memcpy(pixels, text.constBits(), size_t(text.sizeInBytes()));
    std::unique_ptr<JuxOcr::JuxOcrObject> run;
    {
        const QImage owned(
            pixels, text.width(), text.height(), text.bytesPerLine(), text.format(),
            [](void* data) {
                std::free(data);
                freed = true;
            },
            pixels);
        run = std::make_unique<JuxOcr::JuxOcrObject>(owned, paramsNamed(QStringLiteral("handed")),
                                                     JuxOcr::OcrModeLayout);
        ASSERT_FALSE(run->hasError());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return workers.holding() == 1; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([] { return freed.load(); }, 60000))
        << "the picture stayed while the worker ran";
    EXPECT_EQ(workers.imageOf(QStringLiteral("handed")), text);
    workers.releaseOne();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workers.holding() == 0; }, 60000));
    run.reset();
    ASSERT_TRUE(QTest::qWaitFor([] { return JuxOcr::OcrRunQueue::instance().running() == 0; }, 60000));
}

TEST(OcrRunQueue, TheCoresAreThoseTheProgramMayRunOn)
{
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    const int own = CPU_COUNT(&all);
    EXPECT_EQ(JuxOcr::OcrRunQueue::instance().usableCores(), own);
    if (own < 2) {
        return;
    }
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    }
    ASSERT_EQ(::sched_setaffinity(0, sizeof two, &two), 0);
    EXPECT_EQ(JuxOcr::OcrRunQueue::instance().usableCores(), 2);
    ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
}

// This process's recognition workers now, and the most threads one of them has beside its main
// one (which only waits for the run).
struct WorkersSeen
{
    int workers = 0;
    int mostRunThreads = 0;
};

WorkersSeen workersNow()
{
    WorkersSeen seen;
    for (const velmo::test::ChildThreads& child : velmo::test::childrenNamed(::getpid(), "VelmoOcrWorker")) {
        ++seen.workers;
        int others = child.threads - 1;
#if defined(__SANITIZE_THREAD__)
        // ThreadSanitizer's runtime starts a thread of its own with the worker's second one.
        others -= others > 0 ? 1 : 0;
#endif
        seen.mostRunThreads = std::max(seen.mostRunThreads, others);
    }
    return seen;
}

TEST(OcrRunQueue, RealWorkersTogetherKeepToTheCores)
{
    ASSERT_FALSE(JuxOcr::JuxOcrEngine::workerProgram().isEmpty());
    const int cores = 2;
    const QueueLimits limits(cores, 0);
    EXPECT_EQ(JuxOcr::OcrRunQueue::instance().maxRunning(), cores);
    QStringList lines;
    for (int i = 0; i < 12; ++i) {
        lines << QStringLiteral("Line %1 of the queued page of text").arg(i);
    }
    const QImage page = renderTextImage(lines, 20);
    std::vector<std::unique_ptr<JuxOcr::JuxOcrObject>> runs;
    int finished = 0;
    for (int i = 0; i < 4; ++i) {
        runs.push_back(std::make_unique<JuxOcr::JuxOcrObject>(page, paramsNamed(QStringLiteral("en-us")),
                                                              JuxOcr::OcrModeLayout));
        QObject::connect(runs.back().get(), &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished, [&] { ++finished; });
        QObject::connect(runs.back().get(), &JuxOcr::JuxOcrObject::sigError, [&] { finished += 100; });
    }
    WorkersSeen most;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const WorkersSeen now = workersNow();
            most.workers = std::max(most.workers, now.workers);
            most.mostRunThreads = std::max(most.mostRunThreads, now.mostRunThreads);
            return finished >= 4;
        },
        240000));
    EXPECT_EQ(finished, 4);
    EXPECT_GT(most.workers, 0);
    EXPECT_LE(most.workers, cores);
    EXPECT_LE(most.mostRunThreads, JuxOcr::JuxOcrEngine::kWorkerThreads);
    for (const auto& run : runs) {
        EXPECT_TRUE(run->getLayoutResult().getText(0, 0, 0).contains(QStringLiteral("queued page")));
    }
}

} // namespace OcrRunQueueTest

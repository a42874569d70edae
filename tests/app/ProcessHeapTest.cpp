// Memory a thread of the program frees goes back with the idle release, whichever kind of thread
// freed it.
#include "base/ProcessHeap.h"
#include "base/IdleMemoryRelease.h"
#include "support/PeakMemory.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A shot's work on a thread: pieces of a picture and a whole 1920x1080 one, written and freed.
void pictureWork()
{
    std::vector<std::unique_ptr<char[]>> pieces;
    for (int i = 0; i < 48; ++i) {
        pieces.emplace_back(new char[256 * 1024]);
        std::memset(pieces.back().get(), i, 256 * 1024);
    }
    std::unique_ptr<char[]> picture(new char[1920 * 1080 * 4]);
    std::memset(picture.get(), 1, 1920 * 1080 * 4);
}

// What the work writes, in KB.
constexpr long kWorkKb = 48 * 256 + 1920 * 1080 * 4 / 1024;

// Runs the work on a thread of its kind, then asks what stays while that thread is as the
// program leaves it between tasks.
struct ThreadKind
{
    const char* name;
    std::function<void(const std::function<void()>& work, const std::function<void()>& check)> run;
};

} // namespace

TEST(ProcessHeap, WhatEveryKindOfThreadFreedGoesBackWithTheIdleRelease)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator takes the place of the C library's heap";
#endif
    // The heap is set up before any thread allocates, as at the program's start: each kind runs
    // in a fresh start of this test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<ThreadKind> kinds = {
        {"a thread of its own, ended",
         [](const std::function<void()>& work, const std::function<void()>& check) {
             std::unique_ptr<QThread> thread(QThread::create(work));
             thread->start();
             thread->wait();
             check();
         }},
        {"a pool thread, waiting for its next task",
         [](const std::function<void()>& work, const std::function<void()>& check) {
             QThreadPool pool;
             pool.setExpiryTimeout(-1);
             pool.start(work);
             pool.waitForDone();
             check();
         }},
        {"a standard thread, joined",
         [](const std::function<void()>& work, const std::function<void()>& check) {
             std::thread(work).join();
             check();
         }},
    };
    for (const ThreadKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EXIT(
            {
                ProcessHeap::configure();
                IdleMemoryRelease::releaseNow();
                const qint64 before = velmo::test::PeakMemory::residentAnonymousKb();
                kind.run(pictureWork, [before] {
                    IdleMemoryRelease::releaseNow();
                    const qint64 held = velmo::test::PeakMemory::residentAnonymousKb() - before;
                    std::fprintf(stderr, "held after the release: %lld KB\n", static_cast<long long>(held));
                    // The work wrote 20 MB; a thread's stack and the release's own bookkeeping may stay.
                    std::_Exit(before > 0 && held < kWorkKb / 8 ? 0 : 1);
                });
            },
            ::testing::ExitedWithCode(0), "");
    }
}

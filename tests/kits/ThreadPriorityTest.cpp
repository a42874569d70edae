// A background thread stands below the main thread, and only it does.
#include "platform/kits/ThreadPriority.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace prio {

int niceOf(pid_t thread)
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

} // namespace prio

TEST(ThreadPriority, ABackgroundThreadStandsBelowTheMainThreadAlone)
{
    const int main = prio::niceOf(getpid());
    const int wanted = std::min(19, main + ThreadPriority::kBackgroundNiceLevels);
    int first = 0;
    int again = 0;
    int sibling = 0;
    std::thread background([&] {
        EXPECT_TRUE(ThreadPriority::makeCurrentThreadBackground());
        first = prio::niceOf(gettid());
        // A thread it starts inherits its level; made background again it goes no lower.
        std::thread child([&] {
            EXPECT_TRUE(ThreadPriority::makeCurrentThreadBackground());
            again = prio::niceOf(gettid());
        });
        child.join();
    });
    background.join();
    std::thread other([&] { sibling = prio::niceOf(gettid()); });
    other.join();
    EXPECT_EQ(first, wanted);
    EXPECT_EQ(again, wanted);
    EXPECT_EQ(sibling, main) << "another thread was lowered too";
    EXPECT_EQ(prio::niceOf(gettid()), main);
}

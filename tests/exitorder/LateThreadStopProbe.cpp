// A loop on a late thread whose owner never goes (a window still open at the quit) is told to
// stop by the quit, which then finds it ended: without the telling, the quit waited the loop out
// until its watchdog ended the process. The loop gives up by itself only long after, and says so.
#include "platform/common/LateThreads.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

std::mutex gMutex;
std::condition_variable gTold;
bool gStop = false;
std::atomic<bool> gEndedByStop{false};
std::atomic<bool> gGaveUp{false};

} // namespace

int main(int argc, char** argv)
{
    {
        QCoreApplication app(argc, argv);
        // The handle is dropped at once: nothing of the owner tells the loop to end.
        velmo::platform::LateThreads::start(
            [] {
                std::unique_lock<std::mutex> lock(gMutex);
                if (gTold.wait_for(lock, std::chrono::seconds(40), [] { return gStop; })) {
                    gEndedByStop = true;
                } else {
                    gGaveUp = true;
                }
            },
            [] {
                {
                    std::lock_guard<std::mutex> lock(gMutex);
                    gStop = true;
                }
                gTold.notify_all();
            });
    }
    if (gGaveUp) {
        std::fprintf(stderr, "the quit did not tell the loop to stop: it waited until the loop gave up\n");
        return 1;
    }
    if (!gEndedByStop) {
        std::fprintf(stderr, "the quit did not wait for the loop\n");
        return 1;
    }
    std::printf("the loop ended when the quit told it\n");
    return 0;
}

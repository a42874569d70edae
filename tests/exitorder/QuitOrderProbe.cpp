// A platform backend first used on a worker thread, after that worker's wait was registered for
// the quit, ends only once the wait is over: Qt runs its post routines newest first, which ended
// the backend while the worker still held it. The worker keeps its reference, as a window probe's
// loop does, and uses it once more after it is told to stop.
#include "platform/common/BackendSlot.h"
#include "platform/common/QuitOrder.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace {

std::atomic<bool> gWorkerRunning{false};
std::atomic<bool> gEnded{false};
std::atomic<bool> gEndedWhileUsed{false};
std::atomic<bool> gUsedAfterEnd{false};
std::atomic<bool> gWaited{false};

struct Service
{
    ~Service()
    {
        if (gWorkerRunning) {
            gEndedWhileUsed = true;
        }
        gEnded = true;
    }
    // Touches no member: in the faulty order it is called on an ended backend.
    static void use()
    {
        if (gEnded) {
            gUsedAfterEnd = true;
        }
    }
};

velmo::platform::BackendSlot<Service>& slot()
{
    static velmo::platform::BackendSlot<Service> s([] { return std::make_unique<Service>(); });
    return s;
}

std::mutex gMutex;
std::condition_variable gTold;
bool gStop = false;
std::thread gWorker;

void waitForTheWorker()
{
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gStop = true;
    }
    gTold.notify_all();
    if (gWorker.joinable()) {
        gWorker.join();
    }
    gWaited = true;
}

} // namespace

int main(int argc, char** argv)
{
    {
        QCoreApplication app(argc, argv);
        velmo::platform::QuitOrder::addThreadWait(&waitForTheWorker);
        std::promise<void> firstUse;
        gWorkerRunning = true;
        gWorker = std::thread([&firstUse] {
            Service& service = slot().get();
            service.use();
            firstUse.set_value();
            std::unique_lock<std::mutex> lock(gMutex);
            gTold.wait(lock, [] { return gStop; });
            service.use();
            gWorkerRunning = false;
        });
        firstUse.get_future().wait();
    }
    if (!gWaited) {
        std::fprintf(stderr, "the worker's wait did not run at the quit\n");
        return 1;
    }
    if (!gEnded) {
        std::fprintf(stderr, "the backend did not end with the application\n");
        return 1;
    }
    if (gEndedWhileUsed || gUsedAfterEnd) {
        std::fprintf(stderr, "the backend ended while the worker still used it\n");
        return 1;
    }
    std::printf("the backend ended after its worker\n");
    return 0;
}

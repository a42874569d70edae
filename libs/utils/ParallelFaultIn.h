#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <atomic>
#include <cstddef>
#include <thread>

// A range of memory faulted in by a thread of its own while its owner does other work; the owner
// that needs it before the thread is done takes the rest of the pages in the same chunks instead
// of waiting, so two processors share what one would do alone.
class JUXUTILS_EXPORT ParallelFaultIn
{
public:
    ParallelFaultIn() = default;
    ~ParallelFaultIn();
    ParallelFaultIn(const ParallelFaultIn&) = delete;
    ParallelFaultIn& operator=(const ParallelFaultIn&) = delete;

    // Begins faulting in the whole pages of [address, address + bytes), on this thread at once
    // where no thread can start. A range still in work is finished first.
    void start(void* address, size_t bytes);
    // Faults in what the thread has not taken yet, on the calling thread too, and returns once
    // every page is in. Nothing when none was started.
    void finish();
    bool running() const { return mThread.joinable(); }

private:
    void work();

    unsigned char* mBegin = nullptr;
    size_t mBytes = 0;
    std::atomic<size_t> mNext{0};
    std::thread mThread;
};

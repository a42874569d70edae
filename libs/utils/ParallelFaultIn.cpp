#include "utils/ParallelFaultIn.h"

#include "utils/PageResidency.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace {

// Small enough that the owner's share of a full-HD store is several chunks, large enough that
// taking one costs nothing beside its 256 faults.
constexpr size_t kChunkPages = 256;

} // namespace

ParallelFaultIn::~ParallelFaultIn()
{
    finish();
}

void ParallelFaultIn::start(void* address, size_t bytes)
{
    finish();
    const uintptr_t page = PageResidency::pageSize();
    const uintptr_t begin = reinterpret_cast<uintptr_t>(address);
    if (!address || bytes == 0 || begin > UINTPTR_MAX - bytes) {
        return;
    }
    // Chunks start on page boundaries, so that none leaves a page between two of them out.
    const uintptr_t first = (begin + page - 1) & ~(page - 1);
    const uintptr_t end = (begin + bytes) & ~(page - 1);
    if (end <= first) {
        return;
    }
    mBegin = reinterpret_cast<unsigned char*>(first);
    mBytes = size_t(end - first);
    mNext.store(0);
    try {
        mThread = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        work();
    }
}

void ParallelFaultIn::work()
{
    const size_t chunk = kChunkPages * PageResidency::pageSize();
    for (;;) {
        const size_t at = mNext.fetch_add(chunk);
        if (at >= mBytes) {
            return;
        }
        PageResidency::faultIn(mBegin + at, std::min(chunk, mBytes - at));
    }
}

void ParallelFaultIn::finish()
{
    if (!mThread.joinable()) {
        return;
    }
    work();
    mThread.join();
}

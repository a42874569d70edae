#include "utils/ParallelFaultIn.h"

#include "utils/PageResidency.h"

#include <algorithm>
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
    // Chunks start on page boundaries, so that none leaves a page between two of them out.
    uintptr_t first = 0;
    if (!PageResidency::wholePages(address, bytes, &first, &mBytes)) {
        return;
    }
    mBegin = reinterpret_cast<unsigned char*>(first);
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

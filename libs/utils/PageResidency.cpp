#include "utils/PageResidency.h"

#include <QtGlobal>

#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace PageResidency {

namespace {

size_t pageSize()
{
#if defined(Q_OS_LINUX)
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return page;
#else
    return 4096;
#endif
}

// The whole pages inside the range; empty when there are none.
bool wholePages(void* address, size_t bytes, uintptr_t* begin, size_t* length)
{
    const uintptr_t page = pageSize();
    const uintptr_t start = reinterpret_cast<uintptr_t>(address);
    if (!address || bytes == 0 || start > UINTPTR_MAX - bytes) {
        return false;
    }
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + bytes) & ~(page - 1);
    if (end <= first) {
        return false;
    }
    *begin = first;
    *length = size_t(end - first);
    return true;
}

} // namespace

bool release(void* address, size_t bytes)
{
    uintptr_t begin = 0;
    size_t length = 0;
    if (!wholePages(address, bytes, &begin, &length)) {
        return false;
    }
#if defined(Q_OS_LINUX) && defined(MADV_REMOVE)
    return madvise(reinterpret_cast<void*>(begin), length, MADV_REMOVE) == 0;
#else
    return false;
#endif
}

void faultIn(void* address, size_t bytes)
{
    uintptr_t begin = 0;
    size_t length = 0;
    if (!wholePages(address, bytes, &begin, &length)) {
        return;
    }
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    if (madvise(reinterpret_cast<void*>(begin), length, MADV_POPULATE_WRITE) == 0) {
        return;
    }
#endif
    auto* bytesOf = reinterpret_cast<volatile unsigned char*>(begin);
    for (size_t at = 0; at < length; at += pageSize()) {
        bytesOf[at] = bytesOf[at];
    }
}

} // namespace PageResidency

#include "utils/PageResidency.h"

#include <QtGlobal>

#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace PageResidency {

size_t pageSize()
{
#if defined(Q_OS_LINUX)
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return page;
#else
    return 4096;
#endif
}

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

namespace {

// madvise over the whole pages of the range; false where there are none or it failed.
bool advise(void* address, size_t bytes, int advice)
{
#if defined(Q_OS_LINUX)
    uintptr_t begin = 0;
    size_t length = 0;
    return wholePages(address, bytes, &begin, &length) &&
           madvise(reinterpret_cast<void*>(begin), length, advice) == 0;
#else
    Q_UNUSED(address);
    Q_UNUSED(bytes);
    Q_UNUSED(advice);
    return false;
#endif
}

} // namespace

bool release(void* address, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_REMOVE)
    return advise(address, bytes, MADV_REMOVE);
#else
    Q_UNUSED(address);
    Q_UNUSED(bytes);
    return false;
#endif
}

bool populate(void* address, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    return advise(address, bytes, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(address);
    Q_UNUSED(bytes);
    return false;
#endif
}

void faultIn(void* address, size_t bytes)
{
    uintptr_t begin = 0;
    size_t length = 0;
    if (!wholePages(address, bytes, &begin, &length) || populate(address, bytes)) {
        return;
    }
    auto* bytesOf = reinterpret_cast<volatile unsigned char*>(begin);
    for (size_t at = 0; at < length; at += pageSize()) {
        bytesOf[at] = bytesOf[at];
    }
}

} // namespace PageResidency

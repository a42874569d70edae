#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <cstddef>
#include <cstdint>

// Pages of shared memory (a window's backing store, which the display server maps too) given
// back while they wait, and faulted in again in one call before they are written: page by page,
// a full-screen store costs tens of milliseconds of faults on a virtual machine.
namespace PageResidency {

JUXUTILS_EXPORT size_t pageSize();
// The whole pages inside [address, address + bytes) as [*begin, *begin + *length); false when
// there are none.
JUXUTILS_EXPORT bool wholePages(void* address, size_t bytes, uintptr_t* begin, size_t* length);

// Frees the whole pages inside [address, address + bytes); they read as zeros afterwards. False
// where the memory is not shared memory or the system has no such call.
JUXUTILS_EXPORT bool release(void* address, size_t bytes);
// Makes the pages inside [address, address + bytes) resident and writable at once; where the
// system cannot, one byte per page is written (their contents are kept either way).
JUXUTILS_EXPORT void faultIn(void* address, size_t bytes);
// The same in one call of the system or not at all (false): never writes a byte, so another
// thread may call it while the owner paints.
JUXUTILS_EXPORT bool populate(void* address, size_t bytes);

} // namespace PageResidency

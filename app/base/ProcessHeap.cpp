#include "base/ProcessHeap.h"

#include <malloc.h>

void ProcessHeap::configure()
{
    // Every shot allocates pictures of the whole desktop. Served from the heap and left there once
    // freed, their pages stay mapped for the next shot; a fresh mapping costs a page fault per page,
    // which can add a tenth of a second per picture.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // A thread's own arena gives back its freed top only past that trim threshold, and malloc_trim
    // empties nothing but the main heap's top: a day of shots left some 20 MB freed in five
    // threads' arenas. Threads share the main heap, which the idle release trims.
    mallopt(M_ARENA_MAX, 1);
}

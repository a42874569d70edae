#pragma once

// How the program uses the C library's heap: set once at the program's start, before any thread
// allocates.
class ProcessHeap
{
public:
    static void configure();
};

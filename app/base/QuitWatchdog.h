#pragma once

// Bounds the program's quit: once armed, the process ends with exit code 1 unless the program's
// teardown is done (disarm) in time. Left armed past that point it would end a quit that went
// well, cutting short the runtime's own exit work (a sanitizer's leak check among it).
class QuitWatchdog
{
public:
    // False when its thread cannot start. Arming again restarts the time.
    static bool arm(int timeoutMs);
    static void disarm();
};

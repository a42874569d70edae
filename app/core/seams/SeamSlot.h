#pragma once

#include <QtGlobal>

// The way the application core reaches another subsystem: an interface whose default either
// is the real service or, for a subsystem not built yet, logs that the feature is not available
// and reports failure (the seam's header says which). Built subsystems install their own
// implementation at start-up (InstallSubsystemSeams) or when they are created.
template <class T> class SeamSlot
{
public:
    static T& get() { return slot() ? *slot() : fallback(); }
    // Not owned; nullptr restores the default.
    static void install(T* impl) { slot() = impl; }

private:
    static T*& slot()
    {
        static T* current = nullptr;
        return current;
    }
    static T& fallback()
    {
        static T defaults;
        return defaults;
    }
};

// Logs "[where] not available" (warning when the user asked for it, info otherwise) and
// returns false, so a seam's default never reports success.
bool seamNotAvailable(const char* where, bool userRequested);

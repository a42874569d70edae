#pragma once

#include <QtGlobal>

// The way the application core reaches another subsystem: an interface whose default either
// is the service itself or, where the subsystem installs its own implementation (at start-up by
// InstallSubsystemSeams, or when it is created), logs that the feature is not available and
// reports failure until then (the seam's header says which); tests install their own.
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

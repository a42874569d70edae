#pragma once

#include <QtGlobal>

// The way the application core reaches a subsystem that is not part of this program yet: an
// interface whose default implementation does nothing but log that the feature is not
// available and report failure. The subsystem installs its own implementation at start-up.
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

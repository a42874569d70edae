#pragma once

#include <QtGlobal>

// The way a lower layer reaches a subsystem above it, or a service tests replace: an interface
// whose implementation is put in place behind it. Tests install their own.
//
// SeamSlot: the seam's default is the service itself, defined in app/core/seams/ where the
// service lies above base/; nullptr restores it.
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

// Ends the program with "[SeamSlot] asked before <seam> was installed".
[[noreturn]] void seamNotInstalled(const char* seam);

// InstalledSeamSlot: the subsystem above installs its implementation while the program starts
// (InstallSubsystemSeams checks that each one is there) and nothing stands in for it: asking
// before the installation is a fault of the program. Once the quit has taken the subsystem away,
// the late calls of the closing program (a timer, a window going) do nothing rather than end it
// with a crash.
template <class T> class InstalledSeamSlot
{
public:
    static T& get()
    {
        if (T* impl = slot()) {
            return *impl;
        }
        if (!everInstalled()) {
            seamNotInstalled(T::kSeamName);
        }
        static T gone;
        return gone;
    }
    // Not owned.
    static void install(T* impl)
    {
        slot() = impl;
        everInstalled() = everInstalled() || impl;
    }
    static T* installed() { return slot(); }

private:
    static T*& slot()
    {
        static T* current = nullptr;
        return current;
    }
    static bool& everInstalled()
    {
        static bool once = false;
        return once;
    }
};

#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QtGlobal>

#include <memory>

namespace velmo::platform {

// The keyboard and the pointer taken from every other window while held (HeldInput): what the
// user types and clicks from then on goes to the window the holder names, in the order it came,
// and once let go, where the display server sends it then.
class VELMOPLATFORMDESKTOP_EXPORT HeldInput
{
public:
    virtual ~HeldInput();

    // The window the input goes to from now on, the input held before it included (native id).
    virtual void handTo(quint64 window) = 0;
    // Lets go: once that window has the keyboard and is above everything under the pointer, the
    // input after goes to it as to any window. Also at destruction.
    virtual void release() = 0;
};

class VELMOPLATFORMDESKTOP_EXPORT InputHold
{
public:
    virtual ~InputHold();

    static InputHold& instance();
    // The caller keeps ownership; nullptr restores the real backend.
    static void setBackendForTest(InputHold* fake);

    // Takes the keyboard and the pointer, on the application's main thread; effective when it
    // returns. Null where they cannot be taken (another program holds them, no display).
    virtual std::unique_ptr<HeldInput> hold() = 0;
};

} // namespace velmo::platform

#pragma once

#include <Qt>
#include <QtGlobal>

#include <functional>

namespace velmo::platform {

// System-wide hotkeys: a key with exact modifiers is taken from every other program and
// reported to us. The X11 backend grabs the key on the root window, once for each state of
// Caps Lock and Num Lock, so that the hotkey works whatever those locks are.
class HotkeyService
{
public:
    // Runs on the application's main thread.
    using Sink = std::function<void(int qtKey, Qt::KeyboardModifiers modifiers)>;

    virtual ~HotkeyService();

    static HotkeyService& instance();
    static void setBackendForTest(HotkeyService* fake);

    virtual void setSink(Sink sink) = 0;
    // false when the key has no key code here or another program holds it already.
    virtual bool grab(int qtKey, Qt::KeyboardModifiers modifiers) = 0;
    virtual void ungrab(int qtKey, Qt::KeyboardModifiers modifiers) = 0;
};

} // namespace velmo::platform

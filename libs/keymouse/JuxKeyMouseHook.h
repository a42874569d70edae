#pragma once

#include "keymouse/JuxKeyMouseEvents.h"
#include "keymouse/JuxKeyMouseGlobal.h"
#include "platform/desktop/GlobalInput.h"

#include <QList>
#include <QString>

#include <functional>

// A client of the system-wide keyboard and mouse input. Clients say which input they want (the
// hook type) and get every such event in their handlers, in the order they were constructed;
// the first handler that answers true takes the event from the clients after it.
//
// On X11 input cannot be taken from other programs as it passes: a client that must keep a
// press from the program under the pointer names the buttons to grab (buttonGrabs()), and only
// for such grabbed presses does "true" keep the press from that program; a grabbed press that
// no handler takes is passed on to it. Every other event reaches the other programs anyway.
class JUXKEYMOUSE_EXPORT JuxKeyMouseHook
{
public:
    enum HookType
    {
        Keyboard = 1,
        MouseButtons = 2, // button and other non-move mouse events
        MouseMoves = 4,
        MouseWheel = 8,
    };

    JuxKeyMouseHook();
    explicit JuxKeyMouseHook(int hookType);
    virtual ~JuxKeyMouseHook();

    JuxKeyMouseHook(const JuxKeyMouseHook&) = delete;
    JuxKeyMouseHook& operator=(const JuxKeyMouseHook&) = delete;

    int hookType() const;
    void setHookType(int hookType);

    virtual bool OnKeyboardEvent(JuxKeyboardEvent event);
    virtual bool OnMouseEvent(JuxMouseEvent event);
    virtual bool ShouldIgnoreMouseEvent(JuxMouseEvent event);
    virtual bool OnMouseWheelEvent(JuxWheelEvent event);

    // The presses this client must be able to keep from other programs right now.
    virtual QList<velmo::platform::ButtonGrab> buttonGrabs() const;

    // Called with "Failed to set keyboard hook" or "Failed to set mouse hook".
    static void setFailureHandler(std::function<void(const QString&)> handler);
    // The union of the hook types as installed by the last update.
    static int installedHookTypes();

protected:
    // Installs hooks and grabs again after buttonGrabs() changed.
    static void updateHooks();

private:
    static int requestedHookTypes();
    static void install(int types);
    static bool dispatch(const velmo::platform::GlobalInputEvent& event);

    int m_hookType = 0;
};

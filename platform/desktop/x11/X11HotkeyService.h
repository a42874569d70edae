#pragma once

#include "platform/desktop/HotkeyService.h"
#include "platform/desktop/x11/X11EventLoop.h"

#include <QMutex>

#include <memory>

namespace velmo::platform {

// Hotkeys through XGrabKey on the root window of a connection of our own. A press lets go of the
// keyboard at once: the key's release and what follows go on as any key does.
class X11HotkeyService : public HotkeyService
{
public:
    X11HotkeyService();
    ~X11HotkeyService() override;

    void setSink(Sink sink) override;
    bool grab(int qtKey, Qt::KeyboardModifiers modifiers) override;
    void ungrab(int qtKey, Qt::KeyboardModifiers modifiers) override;

private:
    struct State;

    bool ensureOpen();

    QMutex m_mutex;
    std::shared_ptr<State> m_state;
};

} // namespace velmo::platform

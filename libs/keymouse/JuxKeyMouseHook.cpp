#include "keymouse/JuxKeyMouseHook.h"

#include <QCoreApplication>
#include <QRecursiveMutex>
#include <QThread>

using velmo::platform::ButtonGrab;
using velmo::platform::GlobalInput;
using velmo::platform::GlobalInputEvent;

namespace {

struct Registry
{
    QRecursiveMutex mutex;
    QList<JuxKeyMouseHook*> clients;
    int installed = 0;
    bool keyboardOn = false;
    bool mouseOn = false;
    bool movesOn = false;
    QList<ButtonGrab> grabs;
    std::function<void(const QString&)> failureHandler;
};

Registry& registry()
{
    static Registry r;
    return r;
}

constexpr int kMouseTypes =
    JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseMoves | JuxKeyMouseHook::MouseWheel;

int juxButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return JuxMouseEvent::Left;
    case Qt::RightButton:
        return JuxMouseEvent::Right;
    case Qt::MiddleButton:
        return JuxMouseEvent::Middle;
    case Qt::BackButton:
        return JuxMouseEvent::Extra1;
    case Qt::ForwardButton:
        return JuxMouseEvent::Extra2;
    default:
        return JuxMouseEvent::NoButton;
    }
}

} // namespace

JuxKeyMouseHook::JuxKeyMouseHook() : JuxKeyMouseHook(0) {}

JuxKeyMouseHook::JuxKeyMouseHook(int hookType) : m_hookType(hookType)
{
    {
        QMutexLocker lock(&registry().mutex);
        registry().clients.append(this);
    }
    updateHooks();
}

JuxKeyMouseHook::~JuxKeyMouseHook()
{
    {
        QMutexLocker lock(&registry().mutex);
        registry().clients.removeOne(this);
    }
    updateHooks();
}

int JuxKeyMouseHook::hookType() const
{
    return m_hookType;
}

void JuxKeyMouseHook::setHookType(int hookType)
{
    {
        QMutexLocker lock(&registry().mutex);
        m_hookType = hookType;
    }
    updateHooks();
}

bool JuxKeyMouseHook::OnKeyboardEvent(JuxKeyboardEvent)
{
    return false;
}

bool JuxKeyMouseHook::OnMouseEvent(JuxMouseEvent)
{
    return false;
}

bool JuxKeyMouseHook::ShouldIgnoreMouseEvent(JuxMouseEvent)
{
    return false;
}

bool JuxKeyMouseHook::OnMouseWheelEvent(JuxWheelEvent)
{
    return false;
}

QList<ButtonGrab> JuxKeyMouseHook::buttonGrabs() const
{
    return {};
}

void JuxKeyMouseHook::setFailureHandler(std::function<void(const QString&)> handler)
{
    QMutexLocker lock(&registry().mutex);
    registry().failureHandler = std::move(handler);
}

int JuxKeyMouseHook::installedHookTypes()
{
    QMutexLocker lock(&registry().mutex);
    return registry().installed;
}

int JuxKeyMouseHook::requestedHookTypes()
{
    int types = 0;
    QMutexLocker lock(&registry().mutex);
    for (const JuxKeyMouseHook* c : std::as_const(registry().clients)) {
        types |= c->m_hookType;
    }
    return types;
}

void JuxKeyMouseHook::updateHooks()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    // Input is installed and delivered on the main thread only. A queued request reads the
    // clients when it runs: requests from two threads may arrive in either order, and one
    // taken earlier would undo the other's hook.
    if (QThread::currentThread() == app->thread()) {
        install(requestedHookTypes());
    } else {
        QMetaObject::invokeMethod(
            app, [] { install(requestedHookTypes()); }, Qt::QueuedConnection);
    }
}

void JuxKeyMouseHook::install(int types)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    GlobalInput& input = GlobalInput::instance();
    input.setSink(&JuxKeyMouseHook::dispatch);
    const auto fail = [&r](const char* text) {
        if (r.failureHandler) {
            r.failureHandler(QCoreApplication::translate("JuxKeyMouseHook", text));
        }
    };
    const bool keyboard = (types & Keyboard) != 0;
    if (keyboard != r.keyboardOn) {
        if (input.setKeyboardHook(keyboard)) {
            r.keyboardOn = keyboard;
        } else {
            r.keyboardOn = false;
            fail(QT_TRANSLATE_NOOP("JuxKeyMouseHook", "Failed to set keyboard hook"));
        }
    }
    const bool mouse = (types & kMouseTypes) != 0;
    const bool moves = (types & MouseMoves) != 0;
    if (mouse != r.mouseOn || (mouse && moves != r.movesOn)) {
        if (input.setMouseHook(mouse, moves)) {
            r.mouseOn = mouse;
            r.movesOn = mouse && moves;
        } else {
            r.mouseOn = false;
            r.movesOn = false;
            fail(QT_TRANSLATE_NOOP("JuxKeyMouseHook", "Failed to set mouse hook"));
        }
    }
    QList<ButtonGrab> grabs;
    for (const JuxKeyMouseHook* c : std::as_const(r.clients)) {
        if ((c->m_hookType & MouseButtons) == 0) {
            continue;
        }
        for (const ButtonGrab& g : c->buttonGrabs()) {
            if (!grabs.contains(g)) {
                grabs << g;
            }
        }
    }
    if (grabs != r.grabs) {
        input.setButtonGrabs(grabs);
        r.grabs = grabs;
    }
    r.installed = types;
}

bool JuxKeyMouseHook::dispatch(const GlobalInputEvent& ev)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // A copy: handlers may change hook types, and clients may go away meanwhile.
    const QList<JuxKeyMouseHook*> clients = r.clients;
    const auto alive = [&r](JuxKeyMouseHook* c) { return r.clients.contains(c); };
    using Kind = GlobalInputEvent::Kind;
    if (ev.kind == Kind::KeyDown || ev.kind == Kind::KeyUp) {
        const JuxKeyboardEvent key{ev.key,
                                   ev.kind == Kind::KeyDown ? JuxKeyboardEvent::Down : JuxKeyboardEvent::Up};
        for (JuxKeyMouseHook* c : clients) {
            if (alive(c) && (c->m_hookType & Keyboard) && c->OnKeyboardEvent(key)) {
                return true;
            }
        }
        return false;
    }
    if (ev.kind == Kind::Move && (r.installed & MouseMoves) == 0) {
        return false;
    }
    if (ev.kind == Kind::Wheel) {
        const JuxWheelEvent wheel{ev.wheelSteps,
                                  ev.modifiers.testFlag(Qt::ShiftModifier) ? int(Qt::ShiftModifier) : 0};
        for (JuxKeyMouseHook* c : clients) {
            if (alive(c) && (c->m_hookType & MouseWheel) && c->OnMouseWheelEvent(wheel)) {
                return true;
            }
        }
        return false;
    }
    JuxMouseEvent mouse;
    mouse.pos = ev.pos;
    switch (ev.kind) {
    case Kind::Move:
        mouse.type = JuxMouseEvent::Move;
        break;
    case Kind::ButtonDown:
        mouse.type = JuxMouseEvent::Down;
        mouse.button = juxButton(ev.button);
        break;
    case Kind::ButtonUp:
        mouse.type = JuxMouseEvent::Up;
        mouse.button = juxButton(ev.button);
        break;
    default:
        mouse.type = JuxMouseEvent::Other;
        break;
    }
    const int wanted = mouse.type == JuxMouseEvent::Move ? MouseMoves : MouseButtons;
    for (JuxKeyMouseHook* c : clients) {
        if (!alive(c) || (c->m_hookType & wanted) == 0) {
            continue;
        }
        if (c->ShouldIgnoreMouseEvent(mouse)) {
            continue;
        }
        if (c->OnMouseEvent(mouse)) {
            return true;
        }
    }
    return false;
}

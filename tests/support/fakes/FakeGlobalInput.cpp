#include "support/fakes/FakeGlobalInput.h"

namespace velmo::test {

using Kind = velmo::platform::GlobalInputEvent::Kind;

FakeGlobalInput::FakeGlobalInput() = default;

FakeGlobalInput::~FakeGlobalInput()
{
    if (m_installed) {
        GlobalInput::setBackendForTest(nullptr);
    }
}

void FakeGlobalInput::install()
{
    GlobalInput::setBackendForTest(this);
    m_installed = true;
}

bool FakeGlobalInput::isGrabbed(Qt::MouseButton button) const
{
    for (const ButtonGrab& g : grabs) {
        if (g.button == button && g.modifiers == held.load()) {
            return true;
        }
    }
    return false;
}

bool FakeGlobalInput::send(GlobalInputEvent ev)
{
    ev.modifiers = held.load();
    const bool isKey = ev.kind == Kind::KeyDown || ev.kind == Kind::KeyUp;
    if (isKey ? !keyboardHook : !mouseHook) {
        return false;
    }
    if (ev.kind == Kind::Move && !moves) {
        return false;
    }
    delivered << ev;
    const bool grabbed = ev.kind == Kind::ButtonDown && isGrabbed(ev.button);
    const bool swallowed = m_sink ? m_sink(ev) : false;
    if (grabbed && !swallowed) {
        replayed << ev;
    }
    return swallowed;
}

bool FakeGlobalInput::press(Qt::MouseButton button, const QPoint& pos)
{
    cursor = pos;
    GlobalInputEvent ev;
    ev.kind = Kind::ButtonDown;
    ev.button = button;
    ev.pos = pos;
    return send(ev);
}

bool FakeGlobalInput::release(Qt::MouseButton button, const QPoint& pos)
{
    cursor = pos;
    GlobalInputEvent ev;
    ev.kind = Kind::ButtonUp;
    ev.button = button;
    ev.pos = pos;
    return send(ev);
}

bool FakeGlobalInput::move(const QPoint& pos)
{
    cursor = pos;
    GlobalInputEvent ev;
    ev.kind = Kind::Move;
    ev.pos = pos;
    return send(ev);
}

bool FakeGlobalInput::wheel(int steps, const QPoint& pos)
{
    GlobalInputEvent ev;
    ev.kind = Kind::Wheel;
    ev.wheelSteps = steps;
    ev.pos = pos;
    return send(ev);
}

bool FakeGlobalInput::key(int qtKey, bool down)
{
    GlobalInputEvent ev;
    ev.kind = down ? Kind::KeyDown : Kind::KeyUp;
    ev.key = qtKey;
    ev.pos = cursor;
    return send(ev);
}

void FakeGlobalInput::setSink(Sink sink)
{
    m_sink = std::move(sink);
}

bool FakeGlobalInput::setKeyboardHook(bool on)
{
    if (on != keyboardHook) {
        ++keyboardHookChanges;
    }
    if (on && failHooks) {
        return false;
    }
    keyboardHook = on;
    return true;
}

bool FakeGlobalInput::setMouseHook(bool on, bool withMoves)
{
    if (on != mouseHook) {
        ++mouseHookChanges;
    }
    if (on && failHooks) {
        return false;
    }
    mouseHook = on;
    moves = on && withMoves;
    return true;
}

bool FakeGlobalInput::setButtonGrabs(const QList<ButtonGrab>& g)
{
    grabs = g;
    return true;
}

Qt::KeyboardModifiers FakeGlobalInput::queryModifiers()
{
    ++modifierReads;
    return held;
}

QPoint FakeGlobalInput::cursorPos()
{
    return cursor;
}

bool FakeGlobalInput::moveCursor(const QPoint& screenPos)
{
    cursor = screenPos;
    synthetic << Synthetic{Synthetic::Move, screenPos, Qt::NoButton};
    return true;
}

bool FakeGlobalInput::sendButton(Qt::MouseButton button, bool down)
{
    synthetic << Synthetic{down ? Synthetic::ButtonDown : Synthetic::ButtonUp, cursor, button};
    return true;
}

bool FakeGlobalInput::sendSpareKeyTap()
{
    synthetic << Synthetic{Synthetic::SpareKey, cursor, Qt::NoButton};
    return true;
}

} // namespace velmo::test

#pragma once

#include "platform/desktop/GlobalInput.h"

#include <QList>

#include <atomic>

namespace velmo::test {

// Global input that a test drives: it holds modifier keys, moves the pointer and sends events
// into the sink the way the real backend would. Grabbed presses that the sink does not swallow
// are recorded as replayed; synthetic input is recorded too.
class FakeGlobalInput : public velmo::platform::GlobalInput
{
public:
    using GlobalInputEvent = velmo::platform::GlobalInputEvent;
    using ButtonGrab = velmo::platform::ButtonGrab;

    struct Synthetic
    {
        enum Kind
        {
            Move,
            ButtonDown,
            ButtonUp,
            SpareKey
        } kind;
        QPoint pos;
        Qt::MouseButton button = Qt::NoButton;
    };

    FakeGlobalInput();
    ~FakeGlobalInput() override;
    void install();

    // Drives the sink as the real backend does; answers what the sink said.
    bool send(GlobalInputEvent ev);
    bool press(Qt::MouseButton button, const QPoint& pos);
    bool release(Qt::MouseButton button, const QPoint& pos);
    bool move(const QPoint& pos);
    bool wheel(int steps, const QPoint& pos);
    bool key(int qtKey, bool down);
    bool isGrabbed(Qt::MouseButton button) const;

    // Read on the modifier poll's thread while a test holds and lets go.
    std::atomic<Qt::KeyboardModifiers> held{Qt::NoModifier};
    QPoint cursor;
    bool keyboardHook = false;
    bool mouseHook = false;
    bool moves = false;
    bool failHooks = false;
    QList<ButtonGrab> grabs;
    int keyboardHookChanges = 0;
    int mouseHookChanges = 0;
    // How often the modifiers were read, from any thread (the modifier poll reads them on its own).
    std::atomic<int> modifierReads{0};
    QList<GlobalInputEvent> replayed;  // grabbed presses the sink gave back
    QList<GlobalInputEvent> delivered; // every event the sink saw
    QList<Synthetic> synthetic;

    void setSink(Sink sink) override;
    bool setKeyboardHook(bool on) override;
    bool setMouseHook(bool on, bool withMoves) override;
    bool setButtonGrabs(const QList<ButtonGrab>& grabs) override;
    Qt::KeyboardModifiers queryModifiers() override;
    QPoint cursorPos() override;
    bool moveCursor(const QPoint& screenPos) override;
    bool sendButton(Qt::MouseButton button, bool down) override;
    bool sendSpareKeyTap() override;

private:
    Sink m_sink;
    bool m_installed = false;
};

} // namespace velmo::test

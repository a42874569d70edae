#pragma once

#include <QList>
#include <QPoint>
#include <Qt>
#include <QtGlobal>

#include <functional>

namespace velmo::platform {

// One keyboard or mouse event seen anywhere on the desktop.
struct GlobalInputEvent
{
    enum class Kind
    {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Move,
        Wheel,      // vertical wheel, one step per notch
        OtherMouse, // horizontal wheel and any other pointer input
    };

    Kind kind = Kind::Move;
    int key = 0;                           // Qt::Key of key events
    Qt::MouseButton button = Qt::NoButton; // of button events
    QPoint pos;                            // pointer position in screen pixels
    int wheelSteps = 0;                    // +1 per notch away from the user
    Qt::KeyboardModifiers modifiers;       // held when the event happened
    quint32 time = 0;                      // server time in ms
};

// A button that the process takes for itself while the modifiers are held exactly.
struct ButtonGrab
{
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;

    bool operator==(const ButtonGrab& o) const { return button == o.button && modifiers == o.modifiers; }
};

// Global keyboard and mouse input: observation of every event, the keyboard's modifier state,
// synthetic input, and grabs of buttons.
//
// The X11 backend observes through XInput2 raw events, which every client may read but none
// may withhold from other programs. So the sink's answer ("swallow") only counts for a press of
// a grabbed button: the server then hands that press to us instead of the window below, and a
// press the sink does not swallow is replayed to that window. Everything else always reaches
// the other programs too.
class GlobalInput
{
public:
    // Runs on the application's main thread; true swallows a grabbed press.
    using Sink = std::function<bool(const GlobalInputEvent&)>;

    virtual ~GlobalInput();

    static GlobalInput& instance();
    static void setBackendForTest(GlobalInput* fake);

    virtual void setSink(Sink sink) = 0;
    // Starts or stops the delivery of key events; false when it cannot be had.
    virtual bool setKeyboardHook(bool on) = 0;
    // Starts or stops the delivery of button, wheel and (withMoves) move events.
    virtual bool setMouseHook(bool on, bool withMoves) = 0;
    // Replaces the set of grabbed buttons; false when one of them could not be grabbed.
    virtual bool setButtonGrabs(const QList<ButtonGrab>& grabs) = 0;

    // Shift, Control, Alt and Meta (the Windows/Super key) as the keyboard holds them now.
    virtual Qt::KeyboardModifiers queryModifiers() = 0;
    virtual QPoint cursorPos() = 0;

    // Synthetic input.
    virtual bool moveCursor(const QPoint& screenPos) = 0;
    virtual bool sendButton(Qt::MouseButton button, bool down) = 0;
    // Presses and releases a key that produces nothing, so that a held modifier key is not
    // taken as pressed alone (a lone Super key opens the desktop's overview).
    virtual bool sendSpareKeyTap() = 0;
};

} // namespace velmo::platform

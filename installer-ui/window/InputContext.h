#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <xcb/xcb.h>

struct _XDisplay;
struct _XIM;
struct _XIC;

namespace juxui {

// The path box's X input context: the input method named by XMODIFIERS (the locale's own
// Compose handling with @im=none, or a server such as ibus through XIM) sees the box's keys
// and hands back composed text. Xlib's input methods run on a display connection of their own;
// the window's key presses from the xcb connection are handed to it.
class InputContext
{
public:
    // A key as the box takes it: keysym (0 for committed text alone) and its text.
    using KeyHandler = std::function<void(uint32_t keysym, const std::string& text, uint16_t state)>;

    InputContext() = default;
    ~InputContext();
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;

    // Creates the context for keys of `window`; false (no context) when no input method opens.
    bool open(uint32_t window);
    void close();
    // The context, the method and their connection; before the window goes, since a method
    // server answers for contexts of live windows only.
    void release();
    // After the window went away (or the server): the connection closes without a word to
    // the method.
    void abandon(bool serverGone);
    bool active() const { return m_context != nullptr; }
    void setFocused(bool focused);
    // A key press of the window: true when the input method took it (what it composes comes
    // later through drain()); else the key's keysym and text are filled.
    bool filter(const xcb_key_press_event_t* event, uint32_t& keysym, std::string& text);
    // Handles what the input method sent back; composed text goes to `handler`.
    void drain(const KeyHandler& handler);
    // The input method's connection, for the loop to wait on; -1 without one.
    int descriptor() const;
    // Called by Xlib when the method's server stops.
    void methodGone();

private:
    bool openMethod();
    void watchMethod();
    void settle();

    ::_XDisplay* m_display = nullptr;
    ::_XIM* m_method = nullptr;
    ::_XIC* m_context = nullptr;
    uint32_t m_window = 0;
    bool m_lost = false;
    // The selection a named server holds while it serves.
    unsigned long m_server = 0;
};

} // namespace juxui

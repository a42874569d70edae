#include "InputContext.h"

#include "../NativeLogQueue.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstring>

namespace juxui {

namespace {

// Styles the box can serve, best first: it draws no pre-edit text of its own, so the input
// method shows what is being composed in a window of its own, or shows nothing.
constexpr XIMStyle kStyles[] = {XIMPreeditNothing | XIMStatusNothing, XIMPreeditNothing | XIMStatusNone,
                                XIMPreeditNone | XIMStatusNothing, XIMPreeditNone | XIMStatusNone};

XIMStyle pickStyle(XIM method)
{
    XIMStyles* offered = nullptr;
    if (XGetIMValues(method, XNQueryInputStyle, &offered, nullptr) != nullptr || !offered) {
        return 0;
    }
    XIMStyle chosen = 0;
    for (XIMStyle wanted : kStyles) {
        for (unsigned short i = 0; i < offered->count_styles && !chosen; ++i) {
            if (offered->supported_styles[i] == wanted) {
                chosen = wanted;
            }
        }
    }
    XFree(offered);
    return chosen;
}

void lookUp(XIC context, XKeyEvent* key, uint32_t& keysym, std::string& text)
{
    char buffer[256];
    KeySym sym = NoSymbol;
    Status status = 0;
    int length = Xutf8LookupString(context, key, buffer, sizeof buffer, &sym, &status);
    std::string looked;
    if (status == XBufferOverflow && length > 0) {
        looked.resize(static_cast<size_t>(length));
        length = Xutf8LookupString(context, key, looked.data(), length, &sym, &status);
        looked.resize(length > 0 ? static_cast<size_t>(length) : 0);
    } else if (length > 0) {
        looked.assign(buffer, static_cast<size_t>(length));
    }
    keysym = status == XLookupKeySym || status == XLookupBoth ? static_cast<uint32_t>(sym) : 0;
    text = status == XLookupChars || status == XLookupBoth ? looked : std::string();
}

} // namespace

InputContext::~InputContext()
{
    close();
    if (m_method) {
        XCloseIM(m_method);
    }
    if (m_display) {
        XCloseDisplay(m_display);
    }
}

bool InputContext::openMethod()
{
    if (m_method) {
        return true;
    }
    if (!m_display) {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            return false;
        }
    }
    // XMODIFIERS names the input method; the locale is the setup program's.
    if (!XSupportsLocale()) {
        NativeLog(u"[InputContext::openMethod] locale not supported by X; no input method");
        return false;
    }
    XSetLocaleModifiers("");
    m_method = XOpenIM(m_display, nullptr, nullptr, nullptr);
    if (!m_method) {
        // The method named is not running: the locale's own handling still composes.
        XSetLocaleModifiers("@im=none");
        m_method = XOpenIM(m_display, nullptr, nullptr, nullptr);
    }
    return m_method != nullptr;
}

bool InputContext::open(uint32_t window)
{
    close();
    if (!openMethod()) {
        return false;
    }
    const XIMStyle style = pickStyle(m_method);
    if (!style) {
        return false;
    }
    m_context = XCreateIC(m_method, XNInputStyle, style, XNClientWindow, static_cast<Window>(window),
                          XNFocusWindow, static_cast<Window>(window), nullptr);
    if (!m_context) {
        return false;
    }
    m_window = window;
    // The keys the method asks for are sent by the window's own connection; nothing to select.
    XFlush(m_display);
    return true;
}

void InputContext::close()
{
    if (m_context) {
        XDestroyIC(m_context);
        m_context = nullptr;
        XFlush(m_display);
    }
    m_window = 0;
}

void InputContext::setFocused(bool focused)
{
    if (!m_context) {
        return;
    }
    if (focused) {
        XSetICFocus(m_context);
    } else {
        XUnsetICFocus(m_context);
    }
    XFlush(m_display);
}

bool InputContext::filter(const xcb_key_press_event_t* event, uint32_t& keysym, std::string& text)
{
    if (!m_context) {
        return false;
    }
    XEvent converted;
    std::memset(&converted, 0, sizeof converted);
    XKeyEvent& key = converted.xkey;
    key.type = KeyPress;
    key.serial = NextRequest(m_display) - 1;
    key.send_event = (event->response_type & 0x80) != 0;
    key.display = m_display;
    // The method watches the window it was given, whichever child the press was reported on.
    key.window = m_window;
    key.root = event->root;
    key.subwindow = event->child;
    key.time = event->time;
    key.x = event->event_x;
    key.y = event->event_y;
    key.x_root = event->root_x;
    key.y_root = event->root_y;
    key.state = event->state;
    key.keycode = event->detail;
    key.same_screen = event->same_screen;
    const bool taken = XFilterEvent(&converted, None);
    XFlush(m_display);
    if (taken) {
        return true;
    }
    lookUp(m_context, &key, keysym, text);
    return false;
}

void InputContext::drain(const KeyHandler& handler)
{
    if (!m_display) {
        return;
    }
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (XFilterEvent(&event, None) || !m_context || event.type != KeyPress ||
            event.xkey.window != m_window) {
            continue;
        }
        uint32_t keysym = 0;
        std::string text;
        lookUp(m_context, &event.xkey, keysym, text);
        handler(keysym, text, static_cast<uint16_t>(event.xkey.state));
    }
    XFlush(m_display);
}

int InputContext::descriptor() const
{
    return m_display ? ConnectionNumber(m_display) : -1;
}

} // namespace juxui

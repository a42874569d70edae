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

// The X server went away under the method's connection: Xlib would end the setup program.
void connectionLost(Display*, void* lost)
{
    *static_cast<bool*>(lost) = true;
}

// The method's server has stopped: Xlib has closed the method and its contexts already.
void methodStopped(XIM, XPointer self, XPointer)
{
    reinterpret_cast<InputContext*>(self)->methodGone();
}

} // namespace

InputContext::~InputContext()
{
    release();
}

void InputContext::release()
{
    // A server that stopped has said so in what is still queued.
    settle();
    if (m_lost) {
        // Nothing can be said to a server that is gone; what Xlib holds stays.
        m_context = nullptr;
        m_method = nullptr;
        m_display = nullptr;
        return;
    }
    close();
    if (m_method) {
        XCloseIM(m_method);
        m_method = nullptr;
    }
    if (m_display) {
        XCloseDisplay(m_display);
        m_display = nullptr;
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
        XSetIOErrorExitHandler(m_display, connectionLost, &m_lost);
    }
    // XMODIFIERS names the input method; the locale is the setup program's.
    if (!XSupportsLocale()) {
        NativeLog(u"[InputContext::openMethod] locale not supported by X; no input method");
        return false;
    }
    XSetLocaleModifiers("");
    m_method = XOpenIM(m_display, nullptr, nullptr, nullptr);
    if (m_method) {
        NativeLog(u"[InputContext::openMethod] input method of XMODIFIERS opened");
        watchMethod();
        return true;
    }
    // The method named is not running: the locale's own handling still composes.
    XSetLocaleModifiers("@im=none");
    m_method = XOpenIM(m_display, nullptr, nullptr, nullptr);
    NativeLog(m_method ? u"[InputContext::openMethod] named input method missing; the locale's own opened"
                       : u"[InputContext::openMethod] no input method");
    watchMethod();
    return m_method != nullptr;
}

void InputContext::watchMethod()
{
    if (!m_method) {
        return;
    }
    XIMCallback stopped{reinterpret_cast<XPointer>(this), methodStopped};
    XSetIMValues(m_method, XNDestroyCallback, &stopped, nullptr);
    // Xlib notices no server that quits (its entry in XIM_SERVERS even stays); the selection of
    // its name loses its owner.
    const char* modifiers = XSetLocaleModifiers(nullptr);
    const char* named = modifiers ? std::strstr(modifiers, "@im=") : nullptr;
    if (!named) {
        return;
    }
    std::string server(named + 4);
    server = "@server=" + server.substr(0, server.find('@'));
    m_server = XInternAtom(m_display, server.c_str(), False);
    if (XGetSelectionOwner(m_display, m_server) == None) {
        // No server by that name: Xlib's own method in this process ("none", "local").
        m_server = None;
    }
}

void InputContext::methodGone()
{
    NativeLog(u"[InputContext::methodGone] the input method stopped; keys go to the box directly");
    m_context = nullptr;
    m_method = nullptr;
}

bool InputContext::open(uint32_t window)
{
    close();
    if (m_lost || !openMethod()) {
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
    if (m_context && !m_lost) {
        XDestroyIC(m_context);
        XFlush(m_display);
    }
    m_context = nullptr;
    m_window = 0;
}

void InputContext::setFocused(bool focused)
{
    if (!m_context || m_lost) {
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
    if (m_context && !m_lost && m_server != None && XGetSelectionOwner(m_display, m_server) == None) {
        // Its contexts and itself went with the server: nothing is said to it any more.
        methodGone();
    }
    if (!m_context || m_lost) {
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

void InputContext::settle()
{
    drain([](uint32_t, const std::string&, uint16_t) {});
}

void InputContext::drain(const KeyHandler& handler)
{
    if (!m_display || m_lost) {
        return;
    }
    while (!m_lost && XPending(m_display) > 0) {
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
    if (!m_lost) {
        XFlush(m_display);
    }
}

void InputContext::abandon(bool serverGone)
{
    // A method server waits on the context's window, which is gone: its answer would never come.
    m_lost = m_lost || serverGone;
    m_context = nullptr;
    m_method = nullptr;
    if (m_display && !m_lost) {
        XCloseDisplay(m_display);
    }
    m_display = nullptr;
    m_window = 0;
}

int InputContext::descriptor() const
{
    return m_display && !m_lost ? ConnectionNumber(m_display) : -1;
}

} // namespace juxui

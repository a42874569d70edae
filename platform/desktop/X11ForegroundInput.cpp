#include "platform/desktop/X11ForegroundInput.h"

#include <QDebug>
#include <QFileInfo>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace velmo::platform {

namespace {

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> ReplyPtr<Reply> own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

constexpr int kMaxAncestors = 32;

xcb_keysym_t keysymFor(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return xcb_keysym_t('a' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return xcb_keysym_t('0' + (key - Qt::Key_0));
    }
    switch (key) {
    case Qt::Key_Control:
        return XK_Control_L;
    case Qt::Key_Shift:
        return XK_Shift_L;
    case Qt::Key_Alt:
        return XK_Alt_L;
    case Qt::Key_Meta:
        return XK_Super_L;
    case Qt::Key_Return:
        return XK_Return;
    case Qt::Key_Tab:
        return XK_Tab;
    case Qt::Key_Escape:
        return XK_Escape;
    case Qt::Key_Space:
        return XK_space;
    default:
        return 0;
    }
}

} // namespace

X11ForegroundInput::X11ForegroundInput() = default;

X11ForegroundInput::~X11ForegroundInput()
{
    if (m_keySymbols) {
        xcb_key_symbols_free(m_keySymbols);
    }
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
}

bool X11ForegroundInput::connect()
{
    if (m_connection) {
        return true;
    }
    if (m_connectFailed) {
        return false;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        m_connectFailed = true;
        qWarning("[X11ForegroundInput::connect] no X server, foreground input not available");
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_connection = connection;
    m_root = it.data ? it.data->root : 0;
    return true;
}

quint32 X11ForegroundInput::atom(const char* name)
{
    auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 1, quint16(strlen(name)), name), nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

quint32 X11ForegroundInput::foregroundWindow()
{
    const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
    if (active != XCB_ATOM_NONE) {
        auto reply = own(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, active, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) >= 4) {
            const auto window = *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
            if (window != XCB_WINDOW_NONE) {
                return window;
            }
        }
    }
    // Without a window manager the focus window stands in for the active one.
    auto focus = own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
        focus->focus == m_root) {
        return XCB_WINDOW_NONE;
    }
    return clientWindowOf(focus->focus);
}

// The window itself or its nearest ancestor that carries WM_CLASS: toolkits focus child
// windows, window managers wrap clients in frames.
quint32 X11ForegroundInput::clientWindowOf(quint32 window)
{
    for (int depth = 0; depth < kMaxAncestors && window != XCB_WINDOW_NONE && window != m_root; ++depth) {
        auto reply = own(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0) {
            return window;
        }
        auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree) {
            break;
        }
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

QString X11ForegroundInput::className(quint32 window)
{
    if (window == XCB_WINDOW_NONE) {
        return {};
    }
    auto reply = own(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr));
    if (!reply) {
        return {};
    }
    // WM_CLASS holds "instance\0class\0"; the class names the kind of program.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    const QList<QByteArray> parts = value.split('\0');
    return QString::fromLocal8Bit(parts.value(1).isEmpty() ? parts.value(0) : parts.value(1));
}

QString X11ForegroundInput::processFileName(quint32 window)
{
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    if (pidAtom == XCB_ATOM_NONE || window == XCB_WINDOW_NONE) {
        return {};
    }
    auto reply = own(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
        return {};
    }
    const quint32 pid = *static_cast<quint32*>(xcb_get_property_value(reply.get()));
    return QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget()).fileName();
}

bool X11ForegroundInput::queryFocus(ForegroundFocus& focus)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!connect()) {
        return false;
    }
    const quint32 foreground = foregroundWindow();
    if (foreground == XCB_WINDOW_NONE) {
        return false;
    }
    focus = ForegroundFocus();
    focus.foregroundClassName = className(clientWindowOf(foreground));
    auto input = own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (input && input->focus != XCB_WINDOW_NONE && input->focus != XCB_INPUT_FOCUS_POINTER_ROOT) {
        focus.focusClassName = className(clientWindowOf(input->focus));
    }
    focus.processFileName = processFileName(clientWindowOf(foreground));
    return true;
}

quint32 X11ForegroundInput::keycodeFor(int key)
{
    const xcb_keysym_t keysym = keysymFor(key);
    if (keysym == 0) {
        return 0;
    }
    if (!m_keySymbols) {
        m_keySymbols = xcb_key_symbols_alloc(m_connection);
    }
    std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
        xcb_key_symbols_get_keycode(m_keySymbols, keysym), &std::free);
    return codes ? codes.get()[0] : 0;
}

bool X11ForegroundInput::sendKeys(const QVector<KeyStroke>& strokes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!connect()) {
        return false;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    if (!xtest || !xtest->present) {
        qWarning("[X11ForegroundInput::sendKeys] the X server has no XTest extension");
        return false;
    }
    QVector<quint32> codes;
    for (const KeyStroke& stroke : strokes) {
        const quint32 code = keycodeFor(stroke.key);
        if (code == 0) {
            qWarning("[X11ForegroundInput::sendKeys] no key code for key 0x%x", unsigned(stroke.key));
            return false;
        }
        codes.append(code);
    }
    bool ok = true;
    for (int i = 0; i < strokes.size(); ++i) {
        const auto cookie =
            xcb_test_fake_input_checked(m_connection, strokes[i].down ? XCB_KEY_PRESS : XCB_KEY_RELEASE,
                                        quint8(codes[i]), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        if (auto* error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            ok = false;
        }
    }
    xcb_flush(m_connection);
    return ok;
}

} // namespace velmo::platform

#include "platform/desktop/x11/X11InputHold.h"

#include "platform/desktop/x11/XcbCommon.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDebug>
#include <QPoint>
#include <QThread>
#include <QX11Info>

#include <array>
#include <chrono>
#include <cstring>
#include <vector>

namespace velmo::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Key, button and motion events share one layout; these are the ones a hold takes.
bool isHeldKind(uint8_t type)
{
    return type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE || type == XCB_BUTTON_PRESS ||
           type == XCB_BUTTON_RELEASE || type == XCB_MOTION_NOTIFY;
}

void discard(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    // A window gone meanwhile is no fault of the hold's; its error is dropped, not logged by Qt.
    xcb_discard_reply(c, cookie.sequence);
}

} // namespace

struct X11InputHold::Session
{
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t endAtom = 0;
    quint32 id = 0;
    bool keyboard = false;
    bool pointer = false;
    Clock::time_point deadline;

    // The main thread's.
    xcb_window_t target = 0;
    bool originKnown = false;
    QPoint origin;
    std::vector<std::array<char, 32>> early;
    bool releasing = false;

    // Shared with the watch.
    std::mutex mutex;
    bool grabsGone = false;

    void ungrab(const char* why)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (grabsGone) {
            return;
        }
        grabsGone = true;
        if (pointer) {
            xcb_ungrab_pointer(conn, XCB_CURRENT_TIME);
        }
        if (keyboard) {
            xcb_ungrab_keyboard(conn, XCB_CURRENT_TIME);
        }
        xcb_flush(conn);
        if (why) {
            qWarning().noquote() << QStringLiteral("[Session::ungrab] Input let go: %1")
                                        .arg(QLatin1String(why));
        }
    }

    // What the server sent for the root window, as it would have sent it to the target.
    void rewrite(xcb_key_press_event_t* event)
    {
        if (!originKnown) {
            originKnown = true;
            auto reply = xcbReply(xcb_translate_coordinates_reply(
                conn, xcb_translate_coordinates(conn, target, root, 0, 0), nullptr));
            if (reply) {
                origin = QPoint(reply->dst_x, reply->dst_y);
            }
        }
        event->event = target;
        event->child = XCB_NONE;
        event->event_x = int16_t(event->root_x - origin.x());
        event->event_y = int16_t(event->root_y - origin.y());
        event->same_screen = 1;
    }
};

// Runs on the main thread, in the toolkit's order of the connection's events.
class X11InputHold::Filter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        if (!m_current || eventType != "xcb_generic_event_t") {
            return false;
        }
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        Session& s = *m_current;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto* message32 = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message32->type != s.endAtom) {
                return false;
            }
            // Everything the server sent before it let go has been given on by now.
            if (message32->data.data32[0] == s.id) {
                m_current.reset();
            }
            return true;
        }
        if (type == XCB_DESTROY_NOTIFY && s.releasing &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == s.target) {
            // Gone before the end came back: nothing is left to give the input to.
            m_current.reset();
            return false;
        }
        if (!isHeldKind(type) || (event->response_type & 0x80)) {
            return false;
        }
        auto* held = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (held->event != s.root) {
            return false;
        }
        if (!s.target) {
            std::array<char, 32> copy;
            std::memcpy(copy.data(), event, copy.size());
            s.early.push_back(copy);
            return true;
        }
        s.rewrite(held);
        return false;
    }

    void begin(std::shared_ptr<Session> session) { m_current = std::move(session); }
    bool isCurrent(const Session* session) const { return m_current.get() == session; }
    void end(const Session* session)
    {
        if (isCurrent(session)) {
            m_current.reset();
        }
    }

private:
    std::shared_ptr<Session> m_current;
};

namespace {

class X11HeldInput : public HeldInput
{
public:
    X11HeldInput(std::shared_ptr<X11InputHold::Session> session, X11InputHold::Filter* filter)
        : m_session(std::move(session)), m_filter(filter)
    {
    }
    ~X11HeldInput() override { release(); }

    void handTo(quint64 window) override
    {
        X11InputHold::Session& s = *m_session;
        if (s.releasing || !window || !m_filter->isCurrent(&s)) {
            return;
        }
        s.target = xcb_window_t(window);
        if (s.early.empty()) {
            return;
        }
        // Only where the main thread ran its loop before the window was named: sent on in order,
        // after whatever the server had queued for the window meanwhile.
        qWarning().noquote() << QStringLiteral("[X11HeldInput::handTo] Input held before the window came count=%1")
                                    .arg(s.early.size());
        for (std::array<char, 32>& copy : s.early) {
            s.rewrite(reinterpret_cast<xcb_key_press_event_t*>(copy.data()));
            discard(s.conn, xcb_send_event_checked(s.conn, 0, s.target, XCB_EVENT_MASK_NO_EVENT, copy.data()));
        }
        s.early.clear();
        xcb_flush(s.conn);
    }

    void release() override
    {
        X11InputHold::Session& s = *m_session;
        if (s.releasing) {
            return;
        }
        s.releasing = true;
        if (!m_filter->isCurrent(&s)) {
            return; // a newer hold has the grabs
        }
        s.ungrab(nullptr);
        if (!s.target) {
            m_filter->end(&s);
            return;
        }
        // Behind every event the server sent before it let go: the filter gives them on until then.
        xcb_client_message_event_t end;
        std::memset(&end, 0, sizeof end);
        end.response_type = XCB_CLIENT_MESSAGE;
        end.format = 32;
        end.window = s.target;
        end.type = s.endAtom;
        end.data.data32[0] = s.id;
        discard(s.conn, xcb_send_event_checked(s.conn, 0, s.target, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char*>(&end)));
        xcb_flush(s.conn);
    }

private:
    std::shared_ptr<X11InputHold::Session> m_session;
    X11InputHold::Filter* m_filter;
};

} // namespace

X11InputHold::X11InputHold() = default;

X11InputHold::~X11InputHold()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_watch.joinable()) {
        m_watch.join();
    }
}

std::unique_ptr<HeldInput> X11InputHold::hold()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || !QX11Info::isPlatformX11()) {
        return nullptr;
    }
    xcb_connection_t* c = QX11Info::connection();
    if (!c || xcb_connection_has_error(c)) {
        return nullptr;
    }
    static quint32 lastId = 0;
    auto session = std::make_shared<Session>();
    session->conn = c;
    session->root = xcb_window_t(QX11Info::appRootWindow());
    session->id = ++lastId;
    const xcb_intern_atom_cookie_t atom = xcb_intern_atom(c, 0, 21, "_VELMO_INPUT_HOLD_END");
    const xcb_grab_keyboard_cookie_t keyboard = xcb_grab_keyboard(
        c, 0, session->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const uint16_t pointerEvents =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    const xcb_grab_pointer_cookie_t pointer =
        xcb_grab_pointer(c, 0, session->root, pointerEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME);
    auto atomReply = xcbReply(xcb_intern_atom_reply(c, atom, nullptr));
    auto keyboardReply = xcbReply(xcb_grab_keyboard_reply(c, keyboard, nullptr));
    auto pointerReply = xcbReply(xcb_grab_pointer_reply(c, pointer, nullptr));
    session->endAtom = atomReply ? atomReply->atom : 0;
    session->keyboard = keyboardReply && keyboardReply->status == XCB_GRAB_STATUS_SUCCESS;
    session->pointer = pointerReply && pointerReply->status == XCB_GRAB_STATUS_SUCCESS;
    if (!session->keyboard || !session->pointer || !session->endAtom) {
        qWarning().noquote() << QStringLiteral("[X11InputHold::hold] Input not held keyboard=%1 pointer=%2")
                                    .arg(keyboardReply ? int(keyboardReply->status) : -1)
                                    .arg(pointerReply ? int(pointerReply->status) : -1);
        // Half a hold keeps part of the input from where it would go and none of it safe.
        session->ungrab(nullptr);
        return nullptr;
    }
    if (!m_filter) {
        m_filter = std::make_unique<Filter>();
        app->installNativeEventFilter(m_filter.get());
    }
    session->deadline = Clock::now() + std::chrono::milliseconds(kLongestHoldMs);
    m_filter->begin(session);
    watch(session);
    return std::make_unique<X11HeldInput>(session, m_filter.get());
}

void X11InputHold::watch(const std::shared_ptr<Session>& session)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watched = session;
        if (!m_watch.joinable()) {
            m_watch = std::thread([this] { runWatch(); });
        }
    }
    m_wake.notify_all();
}

void X11InputHold::runWatch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        std::shared_ptr<Session> session = m_watched.lock();
        if (!session) {
            m_wake.wait(lock);
            continue;
        }
        const Clock::time_point deadline = session->deadline;
        session.reset();
        if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout) {
            std::shared_ptr<Session> late = m_watched.lock();
            if (late && late->deadline <= Clock::now()) {
                m_watched.reset();
                lock.unlock();
                late->ungrab("held past its longest time");
                lock.lock();
            }
        }
    }
}

} // namespace velmo::platform

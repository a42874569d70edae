#include "EventLoopProbe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <poll.h>

namespace {

constexpr int kPingIntervalMs = 4;
// A ping without an answer for this long is taken as a stall of at least this long.
constexpr int kPingWaitMs = 5000;

double msSince(EventLoopProbe::Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(EventLoopProbe::Clock::now() - from).count();
}

} // namespace

EventLoopProbe::EventLoopProbe()
{
    int screenNumber = 0;
    m_conn = xcb_connect(nullptr, &screenNumber);
    if (!m_conn || xcb_connection_has_error(m_conn)) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    m_root = screens.data->root;
    // Qt sends its answers to the root window, to whoever listens to its structure.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
    m_protocols = atom("WM_PROTOCOLS");
    m_ping = atom("_NET_WM_PING");
    m_pid = atom("_NET_WM_PID");
    m_delete = atom("WM_DELETE_WINDOW");
    m_open = m_protocols && m_ping && m_pid;
}

EventLoopProbe::~EventLoopProbe()
{
    if (m_conn) {
        xcb_disconnect(m_conn);
    }
}

xcb_atom_t EventLoopProbe::atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : 0;
    std::free(reply);
    return result;
}

long EventLoopProbe::windowPid(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        pid = long(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
    }
    std::free(reply);
    return pid;
}

// Qt lists the protocol on its own windows only, not on its helper windows (clipboard, selection).
bool EventLoopProbe::answersPing(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, window, m_protocols, XCB_ATOM_ATOM, 0, 32), nullptr);
    bool found = false;
    if (reply) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + count, m_ping) != atoms + count;
    }
    std::free(reply);
    return found;
}

std::vector<xcb_window_t> EventLoopProbe::pingable(const ProcessFilter& program)
{
    std::vector<xcb_window_t> windows;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, m_root), nullptr);
    if (!tree) {
        return windows;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    // A window's protocols and process are set before it is mapped and never change: a window
    // found pingable once is not asked again, so the probe costs the server one request a round.
    std::vector<xcb_window_t> unknown;
    for (int i = 0; i < count; ++i) {
        if (m_pingable.count(children[i])) {
            windows.push_back(children[i]);
        } else {
            unknown.push_back(children[i]);
        }
    }
    std::free(tree);
    for (xcb_window_t window : unknown) {
        if (answersPing(window) && program(windowPid(window))) {
            m_pingable.insert(window);
            windows.push_back(window);
        }
    }
    return windows;
}

int EventLoopProbe::viewableWindows(const ProcessFilter& program, bool screenSizedOnly)
{
    return int(viewable(program, screenSizedOnly).size());
}

std::pair<int, int> EventLoopProbe::windowSize(xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr);
    const std::pair<int, int> size =
        geometry ? std::make_pair(int(geometry->width), int(geometry->height)) : std::make_pair(0, 0);
    std::free(geometry);
    return size;
}

void EventLoopProbe::askToClose(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = m_protocols;
    event.data.data32[0] = m_delete;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_conn);
}

std::vector<xcb_window_t> EventLoopProbe::viewable(const ProcessFilter& program, bool screenSizedOnly)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, m_root), nullptr);
    std::vector<xcb_window_t> viewable;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        // All asked at once: one wait for the server instead of one a window.
        std::vector<xcb_get_window_attributes_cookie_t> asked;
        asked.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            asked.push_back(xcb_get_window_attributes(m_conn, children[i]));
        }
        for (int i = 0; i < count; ++i) {
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(m_conn, asked[size_t(i)], nullptr);
            bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (shown && screenSizedOnly) {
                xcb_get_geometry_reply_t* geometry =
                    xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, children[i]), nullptr);
                // On the screen: Velmo keeps a screen-sized window mapped outside it between shots.
                shown = geometry && geometry->width >= screen->width_in_pixels &&
                        geometry->height >= screen->height_in_pixels && geometry->x <= 0 && geometry->y <= 0 &&
                        geometry->x + geometry->width >= screen->width_in_pixels &&
                        geometry->y + geometry->height >= screen->height_in_pixels;
                std::free(geometry);
            }
            if (shown && program(windowPid(children[i]))) {
                viewable.push_back(children[i]);
            }
        }
    }
    std::free(tree);
    return viewable;
}

double EventLoopProbe::ping(const std::vector<xcb_window_t>& windows, int waitMs)
{
    while (xcb_generic_event_t* stale = xcb_poll_for_event(m_conn)) {
        std::free(stale);
    }
    const uint32_t round = ++m_round;
    const Clock::time_point sent = Clock::now();
    for (xcb_window_t window : windows) {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof(event));
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_protocols;
        event.data.data32[0] = m_ping;
        event.data.data32[1] = XCB_CURRENT_TIME;
        event.data.data32[2] = window;
        event.data.data32[3] = round;
        xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(m_conn);
    pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* next = xcb_poll_for_event(m_conn)) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(next);
            const bool answer = (next->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                message->data.data32[0] == m_ping && message->data.data32[3] == round;
            std::free(next);
            if (answer) {
                return msSince(sent);
            }
        }
        const int left = waitMs - int(msSince(sent));
        if (left <= 0 || xcb_connection_has_error(m_conn)) {
            return -1;
        }
        ::poll(&fd, 1, left);
    }
}

EventLoopProbe::Result EventLoopProbe::watch(const ProcessFilter& program, Clock::time_point start,
                                             const std::function<bool()>& finished, int afterMs,
                                             int timeoutMs)
{
    Result result;
    Clock::time_point finishedAt{};
    m_pingable.clear(); // window ids of an ended program may come again
    while (msSince(start) < timeoutMs) {
        if (!result.done && finished()) {
            result.done = true;
            finishedAt = Clock::now();
        }
        if (result.done && msSince(finishedAt) >= afterMs) {
            break;
        }
        // Every window is pinged: some never answer (a window kept hidden), the first answer
        // of any shows the loop ran. Before any window has answered, silence proves nothing.
        const std::vector<xcb_window_t> windows = pingable(program);
        if (!windows.empty()) {
            const double answered = ping(windows, kPingWaitMs);
            if (answered >= 0) {
                if (result.answers++ == 0) {
                    result.firstAnswerMs = msSince(start);
                }
                result.longestMs = std::max(result.longestMs, answered);
            } else if (result.answers > 0) {
                result.longestMs = std::max(result.longestMs, double(kPingWaitMs));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPingIntervalMs));
    }
    return result;
}

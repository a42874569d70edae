#include "OverlayWatch.h"

#include <xcb/damage.h>

#include <poll.h>

#include <cstdlib>

namespace {

double msSince(OverlayWatch::Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(OverlayWatch::Clock::now() - start).count();
}

} // namespace

OverlayWatch::OverlayWatch()
{
    int screenNumber = 0;
    m_conn = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_conn)) {
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    for (int i = 0; i < screenNumber && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_root = it.data->root;
    m_width = it.data->width_in_pixels;
    m_height = it.data->height_in_pixels;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_conn, &xcb_damage_id);
    if (!ext || !ext->present) {
        return;
    }
    m_damageEvent = ext->first_event;
    free(xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
    // The root's focus events tell a grab on it (a hotkey's, a program holding the input).
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
    m_open = true;
    drain();
}

OverlayWatch::~OverlayWatch()
{
    // The server drops the Damage objects with the connection.
    xcb_disconnect(m_conn);
}

void OverlayWatch::track(xcb_window_t window, xcb_window_t parent)
{
    m_parents[window] = parent;
    if (m_tracked.insert(window).second) {
        // Toolkits paint into native child windows too: their creation is followed as well.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(m_conn, xcb_generate_id(m_conn), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
}

void OverlayWatch::trackTree(xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, window), nullptr);
    if (!tree) {
        return;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
        track(children[i], window);
        if (window == m_root) {
            // A window kept mapped (outside the screen) may come on show by a move alone.
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
                m_conn, xcb_get_window_attributes(m_conn, children[i]), nullptr);
            if (a && a->map_state != XCB_MAP_STATE_UNMAPPED) {
                m_mapped.insert(children[i]);
            }
            free(a);
        }
        trackTree(children[i]);
    }
    free(tree);
}

bool OverlayWatch::isWithin(xcb_window_t window, xcb_window_t top) const
{
    for (int depth = 0; window && depth < 64; ++depth) {
        if (window == top) {
            return true;
        }
        const auto it = m_parents.find(window);
        window = it == m_parents.end() ? 0 : it->second;
    }
    return false;
}

xcb_generic_event_t* OverlayWatch::nextEvent(Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
            return event;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(m_conn)) {
            return nullptr;
        }
        pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
}

void OverlayWatch::drain()
{
    m_covering.clear();
    m_painted.clear();
    m_paintedAway.clear();
    m_mapped.clear();
    trackTree(m_root);
    free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
        follow(event);
        free(event);
    }
}

void OverlayWatch::followFocus(const xcb_generic_event_t* event)
{
    // In and out share one layout. A grab of the root's (a hotkey's, a program holding the input
    // for a window of its own) shows as focus events of the root with the modes Grab and Ungrab.
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    if (focus->event != m_root) {
        return;
    }
    const bool in = (event->response_type & 0x7f) == XCB_FOCUS_IN;
    if (in && focus->mode == XCB_NOTIFY_MODE_GRAB) {
        m_rootGrabbed = true;
    } else if (!in && focus->mode == XCB_NOTIFY_MODE_UNGRAB) {
        m_rootGrabbed = false;
    }
}

bool OverlayWatch::isReady()
{
    if (m_rootGrabbed) {
        return false;
    }
    bool painted = false;
    for (const xcb_window_t window : m_painted) {
        painted = painted || m_covering.count(window);
    }
    if (!painted) {
        return false;
    }
    // Asked, not followed: a window made just before it takes the focus had it before its
    // events were asked for.
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr);
    const xcb_window_t focus = reply ? reply->focus : 0;
    free(reply);
    for (const xcb_window_t window : m_painted) {
        if (m_covering.count(window) && isWithin(focus, window)) {
            return true;
        }
    }
    return false;
}

xcb_window_t OverlayWatch::follow(const xcb_generic_event_t* event)
{
    const int type = event->response_type & 0x7f;
    if (m_damageEvent && type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
        const xcb_drawable_t drawable = reinterpret_cast<const xcb_damage_notify_event_t*>(event)->drawable;
        for (const xcb_window_t window : m_covering) {
            if (isWithin(drawable, window) && !m_frames.count(drawable)) {
                m_painted.insert(window);
            }
        }
        // Drawn while mapped outside the screen (a compositor's store): shown painted once moved on.
        if (m_mapped.count(drawable) && !m_covering.count(drawable)) {
            m_paintedAway.insert(drawable);
        }
        return 0;
    }
    switch (type) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        followFocus(event);
        return 0;
    case XCB_CREATE_NOTIFY: {
        const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
        track(create->window, create->parent);
        return 0;
    }
    case XCB_REPARENT_NOTIFY: {
        // A window manager puts a new window into a frame of its own: its drawing then counts
        // for the frame that is mapped, the frame's own not (the server damages a frame as it
        // maps it, before the tool inside has drawn anything).
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        track(reparent->window, reparent->parent);
        if (reparent->parent != m_root) {
            m_frames.insert(reparent->parent);
        }
        return 0;
    }
    case XCB_MAP_NOTIFY: {
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (map->event == m_root) {
            m_mapped.insert(map->window);
        }
        if (map->event == m_root && counts(map->window)) {
            m_covering.insert(map->window);
        }
        return 0;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // A mapped window moved onto the screen is shown as a mapped one is; moved off, gone.
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const xcb_window_t window = configure->window;
        if (configure->event != m_root || !m_mapped.count(window)) {
            return 0;
        }
        const bool covers =
            m_minWidth > 0 ? isLargeOnScreen(configure->x, configure->y, configure->width, configure->height)
                           : configure->x <= 0 && configure->y <= 0 && configure->x + configure->width >= m_width &&
                                 configure->y + configure->height >= m_height;
        if (covers && !m_covering.count(window)) {
            m_covering.insert(window);
            m_cameOn = window;
            if (m_paintedAway.erase(window)) {
                m_painted.insert(window);
            }
        } else if (!covers && m_covering.count(window)) {
            m_covering.erase(window);
            m_painted.erase(window);
        }
        return 0;
    }
    case XCB_DESTROY_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        m_tracked.erase(window);
        m_parents.erase(window);
        m_frames.erase(window);
        m_covering.erase(window);
        m_painted.erase(window);
        m_mapped.erase(window);
        m_paintedAway.erase(window);
        return window;
    }
    case XCB_UNMAP_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
        m_covering.erase(window);
        m_painted.erase(window);
        m_mapped.erase(window);
        m_paintedAway.erase(window);
        return window;
    }
    default:
        return 0;
    }
}

bool OverlayWatch::coversScreen(xcb_window_t window) const
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr);
    const bool covers =
        g && g->x <= 0 && g->y <= 0 && g->x + g->width >= m_width && g->y + g->height >= m_height;
    free(g);
    return covers;
}

bool OverlayWatch::isLargeOnScreen(int x, int y, int width, int height) const
{
    // Large, and on the screen: Velmo keeps a screen-sized window mapped outside it between shots.
    return width >= m_minWidth && height >= m_minHeight && x < m_width && y < m_height && x + width > 0 &&
           y + height > 0;
}

bool OverlayWatch::counts(xcb_window_t window) const
{
    if (m_minWidth <= 0) {
        return coversScreen(window);
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr);
    const bool large = g && isLargeOnScreen(g->x, g->y, g->width, g->height);
    free(g);
    return large;
}

bool OverlayWatch::isToolDrawing(const xcb_generic_event_t* event) const
{
    const xcb_drawable_t drawable = reinterpret_cast<const xcb_damage_notify_event_t*>(event)->drawable;
    return isWithin(drawable, m_shown) && !m_frames.count(drawable);
}

bool OverlayWatch::waitShown(Clock::time_point start, int timeoutMs, Shown* shown)
{
    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    m_shown = 0;
    while (xcb_generic_event_t* event = nextEvent(deadline)) {
        const int type = event->response_type & 0x7f;
        m_cameOn = 0;
        follow(event);
        if (m_cameOn && !m_shown) {
            m_shown = m_cameOn;
            shown->mappedMs = msSince(start);
            if (m_painted.count(m_cameOn)) {
                // Drawn before it moved on: on show painted from that moment.
                shown->paintedMs = shown->mappedMs;
                free(event);
                return true;
            }
        } else if (type == XCB_MAP_NOTIFY && !m_shown &&
            reinterpret_cast<xcb_map_notify_event_t*>(event)->event == m_root) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const double at = msSince(start);
            if (counts(map->window)) {
                m_shown = map->window;
                shown->mappedMs = at;
            }
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY && m_shown && isToolDrawing(event)) {
            // Events come in the server's order: this drawing happened after the map.
            shown->paintedMs = msSince(start);
            free(event);
            return true;
        }
        free(event);
    }
    return false;
}

bool OverlayWatch::waitReady(Clock::time_point start, int timeoutMs, Shown* shown)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
            follow(event);
            free(event);
        }
        if (isReady()) {
            shown->readyMs = msSince(start);
            return true;
        }
        if (Clock::now() >= deadline || xcb_connection_has_error(m_conn)) {
            return false;
        }
        // The focus is asked at least every millisecond, at once after each event.
        pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        poll(&fd, 1, 1);
    }
}

bool OverlayWatch::waitGone(int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (m_covering.empty()) {
        return true;
    }
    while (xcb_generic_event_t* event = nextEvent(deadline)) {
        follow(event);
        free(event);
        if (m_covering.empty()) {
            return true;
        }
    }
    return false;
}

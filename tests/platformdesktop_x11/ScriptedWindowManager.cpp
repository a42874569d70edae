#include "ScriptedWindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace velmo::test {

namespace {

constexpr int kWaitMs = 10000;

template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return std::unique_ptr<T, decltype(&std::free)>(reply, &std::free);
}

// Sees (and keeps from Qt) the one client message of the given type.
class MarkWatch final : public QAbstractNativeEventFilter
{
public:
    explicit MarkWatch(quint32 type) : m_type(type) {}
    bool seen() const { return m_seen; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        if (reinterpret_cast<const xcb_client_message_event_t*>(event)->type != m_type) {
            return false;
        }
        m_seen = true;
        return true;
    }

private:
    quint32 m_type;
    bool m_seen = false;
};

} // namespace

ScriptedWindowManager::ScriptedWindowManager()
{
    if (!m_x.ok()) {
        m_error = QStringLiteral("no X server");
        return;
    }
    xcb_connection_t* conn = m_x.conn();
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto* error = xcb_request_check(
            conn, xcb_change_window_attributes_checked(conn, m_x.root(), XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        m_error = QStringLiteral("another window manager runs on this server");
        return;
    }
    const char name[] = "VELMO_TEST_READ_MARK";
    auto atom = owned(xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, sizeof name - 1, name), nullptr));
    m_markAtom = atom ? atom->atom : 0;
    m_running = m_markAtom != 0;
}

ScriptedWindowManager::~ScriptedWindowManager() = default;

void ScriptedWindowManager::sync() const
{
    std::free(xcb_get_input_focus_reply(m_x.conn(), xcb_get_input_focus(m_x.conn()), nullptr));
}

void ScriptedWindowManager::readRequests()
{
    xcb_flush(m_x.conn());
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_x.conn())) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const auto* map = reinterpret_cast<const xcb_map_request_event_t*>(event);
            if (map->window == m_window) {
                m_mapAsked = true;
            }
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            const auto* configure = reinterpret_cast<const xcb_configure_request_event_t*>(event);
            const quint16 geometry = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                     XCB_CONFIG_WINDOW_HEIGHT;
            // Qt restacks a window it shows: no move nor resize.
            if (configure->window == m_window && (configure->value_mask & geometry)) {
                // Fields the request left out carry the window's geometry.
                m_asked = QRect(configure->x, configure->y, configure->width, configure->height);
                ++m_configures;
            }
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}

bool ScriptedWindowManager::waitForRequests(xcb_window_t window, int configures)
{
    m_window = window;
    return QTest::qWaitFor(
        [&] {
            readRequests();
            return m_mapAsked && m_configures >= configures;
        },
        kWaitMs);
}

void ScriptedWindowManager::grantConfigure()
{
    const quint32 values[] = {quint32(m_asked.x()), quint32(m_asked.y()), quint32(m_asked.width()),
                              quint32(m_asked.height())};
    xcb_configure_window(m_x.conn(), m_window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    sync();
}

void ScriptedWindowManager::frame(QPoint at)
{
    xcb_connection_t* conn = m_x.conn();
    auto geometry = owned(xcb_get_geometry_reply(conn, xcb_get_geometry(conn, m_window), nullptr));
    if (!geometry) {
        return;
    }
    m_frame = xcb_generate_id(conn);
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, m_frame, m_x.root(), qint16(at.x()), qint16(at.y()),
                      geometry->width, geometry->height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // Its frame goes with this connection; the window goes back to the root, whoever holds it.
    xcb_change_save_set(conn, XCB_SET_MODE_INSERT, m_window);
    xcb_reparent_window(conn, m_window, m_frame, 0, 0);
    sync();
}

void ScriptedWindowManager::placeAndMap(QPoint at)
{
    xcb_connection_t* conn = m_x.conn();
    const quint32 place[] = {quint32(at.x()), quint32(at.y())};
    xcb_configure_window(conn, m_frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_map_window(conn, m_window);
    xcb_map_window(conn, m_frame);
    sync();
}

void ScriptedWindowManager::resizeFramed(QSize size)
{
    const quint32 values[] = {quint32(size.width()), quint32(size.height())};
    xcb_configure_window(m_x.conn(), m_frame, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_configure_window(m_x.conn(), m_window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    sync();
}

void ScriptedWindowManager::grantMoveOfFramed()
{
    xcb_connection_t* conn = m_x.conn();
    const quint32 place[] = {quint32(m_asked.x()), quint32(m_asked.y())};
    xcb_configure_window(conn, m_frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    auto geometry = owned(xcb_get_geometry_reply(conn, xcb_get_geometry(conn, m_window), nullptr));
    xcb_configure_notify_event_t notify{};
    notify.response_type = XCB_CONFIGURE_NOTIFY;
    notify.event = m_window;
    notify.window = m_window;
    notify.x = qint16(m_asked.x());
    notify.y = qint16(m_asked.y());
    notify.width = geometry ? geometry->width : 0;
    notify.height = geometry ? geometry->height : 0;
    xcb_send_event(conn, 0, m_window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&notify));
    sync();
}

bool ScriptedWindowManager::qtHasReadAll()
{
    MarkWatch watch(m_markAtom);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    xcb_client_message_event_t mark{};
    mark.response_type = XCB_CLIENT_MESSAGE;
    mark.format = 32;
    mark.window = m_window;
    mark.type = m_markAtom;
    // No event mask: to the window's creator, Qt's connection, after all the server sent it before.
    xcb_send_event(m_x.conn(), 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
    sync();
    const bool seen = QTest::qWaitFor([&] { return watch.seen(); }, kWaitMs);
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    return seen;
}

int ScriptedWindowManager::configuresAsked()
{
    sync();
    readRequests();
    return m_configures;
}

QPoint ScriptedWindowManager::serverPlace() const
{
    auto place = owned(xcb_translate_coordinates_reply(
        m_x.conn(), xcb_translate_coordinates(m_x.conn(), m_window, m_x.root(), 0, 0), nullptr));
    return place ? QPoint(place->dst_x, place->dst_y) : QPoint();
}

} // namespace velmo::test

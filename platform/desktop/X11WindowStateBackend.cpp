#include "platform/desktop/X11WindowStateBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QRect>
#include <QThread>
#include <QX11Info>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace velmo::platform {

namespace {

constexpr quint32 kNetWmStateRemove = 0;
constexpr quint32 kNetWmStateAdd = 1;
constexpr quint32 kSourceApplication = 1;
constexpr quint32 kAllDesktops = 0xFFFFFFFFu;
constexpr quint32 kWmHintsInputFlag = 1;
constexpr int kWmHintsFields = 9;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> takeReply(T* reply)
{
    return Reply<T>(reply, &std::free);
}

} // namespace

X11WindowStateBackend::X11WindowStateBackend() = default;

X11WindowStateBackend::~X11WindowStateBackend()
{
    if (m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

xcb_connection_t* X11WindowStateBackend::connection(const char* caller)
{
    xcb_connection_t* conn = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!conn) {
        if (!m_warnedNoX11) {
            m_warnedNoX11 = true;
            qWarning().noquote() << QStringLiteral(
                                        "[X11WindowStateBackend::%1] not available: the application "
                                        "does not run on an X11 display")
                                        .arg(QLatin1String(caller));
        }
        return nullptr;
    }
    if (!m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
    return conn;
}

quint32 X11WindowStateBackend::rootWindow() const
{
    return static_cast<quint32>(QX11Info::appRootWindow());
}

quint32 X11WindowStateBackend::atom(const char* name)
{
    const QByteArray key(name);
    const auto it = m_atoms.constFind(key);
    if (it != m_atoms.constEnd()) {
        return *it;
    }
    xcb_connection_t* conn = QX11Info::connection();
    auto reply = takeReply(xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 0, static_cast<uint16_t>(key.size()), key.constData()), nullptr));
    const quint32 value = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    if (value != XCB_ATOM_NONE) {
        m_atoms.insert(key, value);
    }
    return value;
}

bool X11WindowStateBackend::windowExists(quint32 window)
{
    if (window == 0) {
        return false;
    }
    xcb_connection_t* conn = QX11Info::connection();
    auto reply =
        takeReply(xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr));
    return reply != nullptr;
}

bool X11WindowStateBackend::isMapped(quint32 window)
{
    xcb_connection_t* conn = QX11Info::connection();
    auto reply =
        takeReply(xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

bool X11WindowStateBackend::hasProperty(quint32 window, quint32 property)
{
    xcb_connection_t* conn = QX11Info::connection();
    auto reply = takeReply(xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

QVector<quint32> X11WindowStateBackend::atomList(quint32 window, quint32 property)
{
    QVector<quint32> atoms;
    xcb_connection_t* conn = QX11Info::connection();
    auto reply = takeReply(xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        atoms.reserve(count);
        for (int i = 0; i < count; ++i) {
            atoms.append(data[i]);
        }
    }
    return atoms;
}

void X11WindowStateBackend::setAtomList(quint32 window, quint32 property, const QVector<quint32>& atoms)
{
    xcb_change_property(QX11Info::connection(), XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.constData());
}

// A client message about the window to the window manager, through the root window.
void X11WindowStateBackend::sendToWindowManager(quint32 window, quint32 type, const std::array<quint32, 5>& data)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof(event));
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(QX11Info::connection(), 0, rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

// A mapped window's state belongs to the window manager and is changed by asking it; a window
// that is not mapped carries its wish in the property, which the manager reads when mapping.
void X11WindowStateBackend::changeNetWmState(quint32 window, bool add, quint32 stateAtom)
{
    const quint32 netWmState = atom("_NET_WM_STATE");
    if (isMapped(window)) {
        sendToWindowManager(window, netWmState,
                            {add ? kNetWmStateAdd : kNetWmStateRemove, stateAtom, 0, kSourceApplication, 0});
    } else {
        QVector<quint32> atoms = atomList(window, netWmState);
        const bool present = atoms.contains(stateAtom);
        if (add && !present) {
            atoms.append(stateAtom);
        } else if (!add && present) {
            atoms.removeAll(stateAtom);
        } else {
            return;
        }
        setAtomList(window, netWmState, atoms);
    }
}

void X11WindowStateBackend::applyKeepAbove(quint32 window, bool above)
{
    changeNetWmState(window, above, atom("_NET_WM_STATE_ABOVE"));
}

void X11WindowStateBackend::applySkipTaskbar(quint32 window, bool skip)
{
    changeNetWmState(window, skip, atom("_NET_WM_STATE_SKIP_TASKBAR"));
}

// No-input focus model of ICCCM: WM_HINTS input false and no WM_TAKE_FOCUS protocol, so neither
// the manager nor Qt (which answers WM_TAKE_FOCUS by activating) focuses the window.
void X11WindowStateBackend::applyAcceptsActivation(quint32 window, bool accepts)
{
    xcb_connection_t* conn = QX11Info::connection();
    quint32 hints[kWmHintsFields] = {};
    auto reply = takeReply(xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kWmHintsFields),
        nullptr));
    if (reply && reply->type == XCB_ATOM_WM_HINTS && reply->format == 32) {
        const int count = qMin(kWmHintsFields, xcb_get_property_value_length(reply.get()) / 4);
        std::memcpy(hints, xcb_get_property_value(reply.get()), static_cast<size_t>(count) * 4);
    }
    hints[0] |= kWmHintsInputFlag;
    hints[1] = accepts ? 1 : 0;
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        kWmHintsFields, hints);

    const quint32 protocols = atom("WM_PROTOCOLS");
    const quint32 takeFocus = atom("WM_TAKE_FOCUS");
    QVector<quint32> list = atomList(window, protocols);
    const bool present = list.contains(takeFocus);
    if (accepts && !present) {
        list.append(takeFocus);
        setAtomList(window, protocols, list);
    } else if (!accepts && present) {
        list.removeAll(takeFocus);
        setAtomList(window, protocols, list);
    }
}

void X11WindowStateBackend::applyOnAllDesktops(quint32 window, bool onAll)
{
    xcb_connection_t* conn = QX11Info::connection();
    changeNetWmState(window, onAll, atom("_NET_WM_STATE_STICKY"));
    const quint32 netWmDesktop = atom("_NET_WM_DESKTOP");
    if (onAll) {
        if (isMapped(window)) {
            sendToWindowManager(window, netWmDesktop, {kAllDesktops, kSourceApplication, 0, 0, 0});
        } else {
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, netWmDesktop, XCB_ATOM_CARDINAL, 32, 1,
                                &kAllDesktops);
        }
        return;
    }
    const quint32 owner = hiddenOwner();
    if (owner != 0) {
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &owner);
    }
}

quint32 X11WindowStateBackend::hiddenOwner()
{
    if (m_hiddenOwner != 0) {
        return m_hiddenOwner;
    }
    xcb_connection_t* conn = QX11Info::connection();
    const quint32 owner = xcb_generate_id(conn);
    const quint32 overrideRedirect = 1;
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, owner, rootWindow(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    static const char title[] = "Velmo";
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, owner, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof(title) - 1, title);
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, owner, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                        sizeof(title) - 1, title);
    m_hiddenOwner = owner;
    return owner;
}

void X11WindowStateBackend::remember(WindowId window, const std::function<void(Record&)>& change)
{
    QMutexLocker lock(&m_mutex);
    change(m_records[window]);
}

bool X11WindowStateBackend::setKeepAbove(WindowId window, bool above)
{
    if (!connection("setKeepAbove") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    remember(window, [above](Record& r) { r.above = above; });
    applyKeepAbove(static_cast<quint32>(window), above);
    xcb_flush(QX11Info::connection());
    return true;
}

bool X11WindowStateBackend::raiseWindow(WindowId window)
{
    if (!connection("raiseWindow") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    // A managed window's restack request goes to the window manager, which decides.
    const quint32 mode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(QX11Info::connection(), static_cast<quint32>(window), XCB_CONFIG_WINDOW_STACK_MODE,
                         &mode);
    xcb_flush(QX11Info::connection());
    return true;
}

bool X11WindowStateBackend::cancelMoveResize(WindowId window)
{
    if (!connection("cancelMoveResize") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    constexpr quint32 kMoveResizeCancel = 11; // _NET_WM_MOVERESIZE_CANCEL
    sendToWindowManager(static_cast<quint32>(window), atom("_NET_WM_MOVERESIZE"),
                        {0, 0, kMoveResizeCancel, 0, kSourceApplication});
    xcb_flush(QX11Info::connection());
    return true;
}

bool X11WindowStateBackend::isKeepAbove(WindowId window)
{
    if (!connection("isKeepAbove") || window == 0) {
        return false;
    }
    return atomList(static_cast<quint32>(window), atom("_NET_WM_STATE"))
        .contains(atom("_NET_WM_STATE_ABOVE"));
}

// The client window of a manager's frame: the first window below it that carries WM_STATE.
quint32 X11WindowStateBackend::clientWindowBelow(quint32 window, int depth)
{
    if (hasProperty(window, atom("WM_STATE"))) {
        return window;
    }
    if (depth <= 0) {
        return 0;
    }
    xcb_connection_t* conn = QX11Info::connection();
    auto tree = takeReply(xcb_query_tree_reply(conn, xcb_query_tree(conn, window), nullptr));
    if (!tree) {
        return 0;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        if (const quint32 client = clientWindowBelow(children[i], depth - 1)) {
            return client;
        }
    }
    return 0;
}

std::optional<QPoint> X11WindowStateBackend::screenPosition(WindowId window)
{
    xcb_connection_t* conn = connection("screenPosition");
    if (!conn || !windowExists(static_cast<quint32>(window))) {
        return std::nullopt;
    }
    auto place = takeReply(xcb_translate_coordinates_reply(
        conn, xcb_translate_coordinates(conn, static_cast<quint32>(window), rootWindow(), 0, 0), nullptr));
    if (!place) {
        return std::nullopt;
    }
    return QPoint(place->dst_x, place->dst_y);
}

std::optional<QMargins> X11WindowStateBackend::frameExtents(WindowId window)
{
    xcb_connection_t* conn = connection("frameExtents");
    const auto id = static_cast<quint32>(window);
    if (!conn || !windowExists(id)) {
        return std::nullopt;
    }
    const quint32 extents = atom("_NET_FRAME_EXTENTS");
    if (!hasProperty(id, extents)) {
        const quint32 request = atom("_NET_REQUEST_FRAME_EXTENTS");
        if (!atomList(rootWindow(), atom("_NET_SUPPORTED")).contains(request)) {
            return std::nullopt;
        }
        sendToWindowManager(id, request, {0, 0, 0, 0, 0});
        xcb_flush(conn);
        // The answer is a property set on the window; a window manager that is slow to give it
        // leaves the window to be fitted once framed.
        constexpr int kAnswerWaitMs = 50;
        QElapsedTimer waited;
        waited.start();
        while (!hasProperty(id, extents)) {
            if (waited.elapsed() >= kAnswerWaitMs) {
                return std::nullopt;
            }
            QThread::usleep(200);
        }
    }
    auto reply = takeReply(
        xcb_get_property_reply(conn, xcb_get_property(conn, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) {
        return std::nullopt;
    }
    // left, right, top, bottom
    const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

WindowStateService::WindowId X11WindowStateBackend::topLevelWindowAt(const QPoint& globalPos)
{
    xcb_connection_t* conn = connection("topLevelWindowAt");
    if (!conn) {
        return 0;
    }
    auto tree = takeReply(xcb_query_tree_reply(conn, xcb_query_tree(conn, rootWindow()), nullptr));
    if (!tree) {
        return 0;
    }
    // Children come in stacking order, bottom first.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        const xcb_window_t child = children[i];
        if (child == m_hiddenOwner) {
            continue;
        }
        auto attributes =
            takeReply(xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, child), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) {
            continue;
        }
        auto geometry = takeReply(xcb_get_geometry_reply(conn, xcb_get_geometry(conn, child), nullptr));
        if (!geometry) {
            continue;
        }
        const int border = geometry->border_width;
        const QRect area(geometry->x, geometry->y, geometry->width + 2 * border,
                         geometry->height + 2 * border);
        if (!area.contains(globalPos)) {
            continue;
        }
        const quint32 client = clientWindowBelow(child, 4);
        return client != 0 ? client : child;
    }
    return 0;
}

bool X11WindowStateBackend::setSkipTaskbar(WindowId window, bool skip)
{
    if (!connection("setSkipTaskbar") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    remember(window, [skip](Record& r) { r.skipTaskbar = skip; });
    applySkipTaskbar(static_cast<quint32>(window), skip);
    xcb_flush(QX11Info::connection());
    return true;
}

bool X11WindowStateBackend::setInputTransparent(WindowId window, bool transparent)
{
    xcb_connection_t* conn = connection("setInputTransparent");
    if (!conn || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(conn, &xcb_shape_id);
    if (!shape || !shape->present) {
        qWarning("[X11WindowStateBackend::setInputTransparent] the X server has no SHAPE extension");
        return false;
    }
    const auto id = static_cast<quint32>(window);
    if (transparent) {
        // An empty input shape: every pointer event goes to the window below.
        xcb_shape_rectangles(conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                             0, nullptr);
    } else {
        xcb_shape_mask(conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_PIXMAP_NONE);
    }
    xcb_flush(conn);
    return true;
}

bool X11WindowStateBackend::setInputRegion(WindowId window, const std::optional<QRegion>& region)
{
    return setShapeRegion(window, XCB_SHAPE_SK_INPUT, region, "setInputRegion");
}

bool X11WindowStateBackend::setBoundingRegion(WindowId window, const std::optional<QRegion>& region)
{
    return setShapeRegion(window, XCB_SHAPE_SK_BOUNDING, region, "setBoundingRegion");
}

bool X11WindowStateBackend::setShapeRegion(WindowId window, quint8 kind, const std::optional<QRegion>& region,
                                           const char* caller)
{
    xcb_connection_t* conn = connection(caller);
    if (!conn || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(conn, &xcb_shape_id);
    if (!shape || !shape->present) {
        qWarning("[X11WindowStateBackend::%s] the X server has no SHAPE extension", caller);
        return false;
    }
    const auto id = static_cast<quint32>(window);
    if (!region) {
        xcb_shape_mask(conn, XCB_SHAPE_SO_SET, kind, id, 0, 0, XCB_PIXMAP_NONE);
    } else {
        QVector<xcb_rectangle_t> rects;
        rects.reserve(region->rectCount());
        for (const QRect& r : *region) {
            rects.append({static_cast<qint16>(r.x()), static_cast<qint16>(r.y()),
                          static_cast<quint16>(r.width()), static_cast<quint16>(r.height())});
        }
        xcb_shape_rectangles(conn, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                             static_cast<quint32>(rects.size()), rects.constData());
    }
    xcb_flush(conn);
    return true;
}

bool X11WindowStateBackend::setAcceptsActivation(WindowId window, bool accepts)
{
    if (!connection("setAcceptsActivation") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    remember(window, [accepts](Record& r) { r.acceptsActivation = accepts; });
    applyAcceptsActivation(static_cast<quint32>(window), accepts);
    xcb_flush(QX11Info::connection());
    return true;
}

bool X11WindowStateBackend::setOnAllDesktops(WindowId window, bool onAll)
{
    if (!connection("setOnAllDesktops") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    remember(window, [onAll](Record& r) { r.onAllDesktops = onAll; });
    applyOnAllDesktops(static_cast<quint32>(window), onAll);
    xcb_flush(QX11Info::connection());
    return true;
}

bool X11WindowStateBackend::setExcludedFromCapture(WindowId window, bool excluded)
{
    if (!connection("setExcludedFromCapture") || !windowExists(static_cast<quint32>(window))) {
        return false;
    }
    remember(window, [excluded](Record& r) { r.excludedFromCapture = excluded; });
    return true;
}

bool X11WindowStateBackend::isExcludedFromCapture(WindowId window)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_records.constFind(window);
    return it != m_records.constEnd() && it->excludedFromCapture;
}

// X has no title bar of its own; the choice is kept, and passed on as the hint that GTK-aware
// window managers read to pick a dark frame.
bool X11WindowStateBackend::setDarkTitleBar(WindowId window, bool dark)
{
    xcb_connection_t* conn = connection("setDarkTitleBar");
    const auto id = static_cast<quint32>(window);
    if (!conn || !windowExists(id)) {
        return false;
    }
    remember(window, [dark](Record& r) { r.darkTitleBar = dark; });
    const quint32 variant = atom("_GTK_THEME_VARIANT");
    if (dark) {
        static const char value[] = "dark";
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, id, variant, atom("UTF8_STRING"), 8,
                            sizeof(value) - 1, value);
    } else {
        xcb_delete_property(conn, id, variant);
    }
    xcb_flush(conn);
    return true;
}

bool X11WindowStateBackend::isDarkTitleBar(WindowId window)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_records.constFind(window);
    return it != m_records.constEnd() && it->darkTitleBar;
}

bool X11WindowStateBackend::compositorRunning()
{
    // The owner of the screen's _NET_WM_CM_Sn selection, as the manager announces itself.
    return QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning();
}

void X11WindowStateBackend::reapply(quint32 window)
{
    Record record;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_records.constFind(window);
        if (it == m_records.constEnd()) {
            return;
        }
        record = *it;
    }
    if (record.above) {
        applyKeepAbove(window, *record.above);
    }
    if (record.skipTaskbar) {
        applySkipTaskbar(window, *record.skipTaskbar);
    }
    if (record.onAllDesktops) {
        applyOnAllDesktops(window, *record.onAllDesktops);
    }
    if (record.acceptsActivation) {
        applyAcceptsActivation(window, *record.acceptsActivation);
    }
    xcb_flush(QX11Info::connection());
}

bool X11WindowStateBackend::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(result)
    if (eventType != "xcb_generic_event_t" || !message) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: {
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (map->event == map->window) {
            reapply(map->window);
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        QMutexLocker lock(&m_mutex);
        m_records.remove(destroy->window);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace velmo::platform

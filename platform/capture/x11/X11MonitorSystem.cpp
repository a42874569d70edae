#include "platform/capture/x11/X11MonitorSystem.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/XcbReply.h"

#include <QDebug>

#include <xcb/randr.h>

#include <utility>

namespace velmo::platform {

namespace {

QVector<quint32> cardinals(const X11Connection& c, const char* name, quint32 maxCount)
{
    const xcb_atom_t atom = c.atom(name, true);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c.get(), xcb_get_property(c.get(), 0, c.root(), atom, XCB_ATOM_CARDINAL, 0, maxCount), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return QVector<quint32>(values, values + count);
}

// The window manager's work area of the current desktop; null when none is published.
QRect desktopWorkArea(const X11Connection& c)
{
    const QVector<quint32> current = cardinals(c, "_NET_CURRENT_DESKTOP", 1);
    const quint32 desktop = current.isEmpty() ? 0 : current.first();
    const QVector<quint32> areas = cardinals(c, "_NET_WORKAREA", 4 * (desktop + 1));
    if (areas.size() < static_cast<int>(4 * (desktop + 1))) {
        return {};
    }
    const int i = static_cast<int>(4 * desktop);
    return QRect(static_cast<int>(areas[i]), static_cast<int>(areas[i + 1]), static_cast<int>(areas[i + 2]),
                 static_cast<int>(areas[i + 3]));
}

int crtcRotation(const X11Connection& c, xcb_randr_output_t output)
{
    XcbReply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
        c.get(), xcb_randr_get_output_info(c.get(), output, XCB_CURRENT_TIME), nullptr));
    if (!info || info->crtc == XCB_NONE) {
        return -1;
    }
    XcbReply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
        c.get(), xcb_randr_get_crtc_info(c.get(), info->crtc, XCB_CURRENT_TIME), nullptr));
    if (!crtc) {
        return -1;
    }
    switch (crtc->rotation & 0x0f) {
    case XCB_RANDR_ROTATION_ROTATE_0:
        return 0;
    case XCB_RANDR_ROTATION_ROTATE_90:
        return 90;
    case XCB_RANDR_ROTATION_ROTATE_180:
        return 180;
    case XCB_RANDR_ROTATION_ROTATE_270:
        return 270;
    default:
        return -1;
    }
}

} // namespace

X11MonitorSystem::X11MonitorSystem(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11MonitorSystem::~X11MonitorSystem() = default;

std::unique_ptr<X11Connection> X11MonitorSystem::connect() const
{
    try {
        return std::make_unique<X11Connection>(m_displayName);
    } catch (const CaptureError& e) {
        qWarning().noquote() << "[X11MonitorSystem::connect]" << e.message();
        return nullptr;
    }
}

QVector<MonitorRecord> X11MonitorSystem::listMonitors(const X11Connection& c)
{
    QVector<MonitorRecord> list;
    const QRect workArea = desktopWorkArea(c);
    auto finish = [&workArea](MonitorRecord& r) {
        const QRect area = workArea.isNull() ? r.geometry : workArea.intersected(r.geometry);
        r.workArea = area.isEmpty() ? r.geometry : area;
    };
    if (!c.hasRandrMonitors()) {
        MonitorRecord r;
        r.handle = c.root();
        r.deviceName = QStringLiteral("screen");
        r.geometry = QRect(0, 0, c.screen()->width_in_pixels, c.screen()->height_in_pixels);
        r.primary = true;
        finish(r);
        list.append(r);
        return list;
    }
    XcbReply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c.get(), xcb_randr_get_monitors(c.get(), c.root(), 1), nullptr));
    if (!reply) {
        return list;
    }
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* m = it.data;
        MonitorRecord r;
        r.handle = m->name;
        r.deviceName = c.atomName(m->name);
        r.geometry = QRect(m->x, m->y, m->width, m->height);
        r.primary = m->primary != 0;
        finish(r);
        list.append(r);
    }
    return list;
}

std::optional<QRect> X11MonitorSystem::monitorGeometry(const X11Connection& c, MonitorHandle monitor)
{
    if (!c.hasRandrMonitors()) {
        if (monitor != c.root()) {
            return std::nullopt;
        }
        return QRect(0, 0, c.screen()->width_in_pixels, c.screen()->height_in_pixels);
    }
    XcbReply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c.get(), xcb_randr_get_monitors(c.get(), c.root(), 1), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        if (it.data->name == monitor) {
            return QRect(it.data->x, it.data->y, it.data->width, it.data->height);
        }
    }
    return std::nullopt;
}

QVector<MonitorRecord> X11MonitorSystem::monitors()
{
    const std::unique_ptr<X11Connection> c = connect();
    return c ? listMonitors(*c) : QVector<MonitorRecord>();
}

bool X11MonitorSystem::displayPaths(QVector<DisplayPathInfo>& paths)
{
    // No X11 display path has advanced colour: every monitor keeps the SDR defaults.
    paths.clear();
    return true;
}

AdapterList X11MonitorSystem::adapters()
{
    AdapterList list;
    const std::unique_ptr<X11Connection> c = connect();
    if (!c) {
        list.factoryError = CaptureErrorCode::Fail;
        return list;
    }
    const xcb_setup_t* setup = xcb_get_setup(c->get());
    AdapterInfo adapter;
    adapter.description = QString::fromLatin1(xcb_setup_vendor(setup), xcb_setup_vendor_length(setup));
    XcbReply<xcb_randr_get_monitors_reply_t> reply;
    if (c->hasRandrMonitors()) {
        reply.reset(
            xcb_randr_get_monitors_reply(c->get(), xcb_randr_get_monitors(c->get(), c->root(), 1), nullptr));
    }
    if (reply) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
             xcb_randr_monitor_info_next(&it)) {
            OutputInfo out;
            out.monitor = it.data->name;
            if (xcb_randr_monitor_info_outputs_length(it.data) > 0) {
                out.rotation = crtcRotation(*c, xcb_randr_monitor_info_outputs(it.data)[0]);
            }
            adapter.outputs.append(out);
        }
    } else {
        OutputInfo out;
        out.monitor = c->root();
        out.rotation = 0;
        adapter.outputs.append(out);
    }
    list.adapters.append(adapter);
    return list;
}

} // namespace velmo::platform

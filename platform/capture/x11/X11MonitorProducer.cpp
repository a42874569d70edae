#include "platform/capture/x11/X11MonitorProducer.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/X11MonitorSystem.h"

#include <utility>

namespace velmo::platform {

X11MonitorProducer::X11MonitorProducer(QByteArray displayName, MonitorHandle monitor)
    : X11Producer(std::move(displayName)), m_monitor(monitor)
{
}

xcb_drawable_t X11MonitorProducer::openSource()
{
    const std::optional<QRect> geometry = X11MonitorSystem::monitorGeometry(connection(), m_monitor);
    if (!geometry) {
        throw CaptureError(CaptureErrorCode::InvalidArgument, QStringLiteral("The monitor does not exist"));
    }
    m_geometry = *geometry;
    return connection().root();
}

std::optional<X11SourceArea> X11MonitorProducer::currentArea()
{
    const std::optional<QRect> geometry = X11MonitorSystem::monitorGeometry(connection(), m_monitor);
    if (!geometry) {
        return std::nullopt;
    }
    if (*geometry != m_geometry) {
        m_geometry = *geometry;
        markAllDirty();
    }
    X11SourceArea area;
    area.drawable = connection().root();
    area.rect = m_geometry;
    area.rootOrigin = m_geometry.topLeft();
    return area;
}

QRect X11MonitorProducer::damageToSurface(const QRect& damage) const
{
    return damage.translated(-m_geometry.topLeft()).intersected(QRect(QPoint(0, 0), m_geometry.size()));
}

} // namespace velmo::platform

#pragma once

#include "platform/capture/MonitorSystem.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace velmo::platform {

class X11Connection;

// Monitors from RandR 1.5 (each named monitor, including those made with `xrandr --setmonitor`);
// a server without it shows its whole screen as one monitor. Work areas come from the window
// manager's _NET_WORKAREA, as Qt computes them. X11 knows no HDR: no path has advanced colour.
class X11MonitorSystem : public MonitorSystem
{
public:
    explicit X11MonitorSystem(QByteArray displayName);
    ~X11MonitorSystem() override;

    QVector<MonitorRecord> monitors() override;
    bool displayPaths(QVector<DisplayPathInfo>& paths) override;
    AdapterList adapters() override;

    // The monitors of a connection (shared with the capture sources, which use their own).
    static QVector<MonitorRecord> listMonitors(const X11Connection& connection);
    static std::optional<QRect> monitorGeometry(const X11Connection& connection, MonitorHandle monitor);

private:
    // A connection for one question: monitors are asked at a start and when screens change, and
    // a connection kept between those held its buffers and the server's setup (about 50 kB).
    std::unique_ptr<X11Connection> connect() const;

    QByteArray m_displayName;
};

} // namespace velmo::platform

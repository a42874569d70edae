#pragma once

#include "platform/capture/MonitorSystem.h"

namespace velmo::platform {

// Monitors from Qt's screen list, where the desktop is not X11. Use it on the GUI thread.
class QtMonitorSystem : public MonitorSystem
{
public:
    QVector<MonitorRecord> monitors() override;
    bool displayPaths(QVector<DisplayPathInfo>& paths) override;
    AdapterList adapters() override;
};

} // namespace velmo::platform

#pragma once

#include "platform/capture/MonitorSystem.h"

#include <functional>

namespace velmo::test {

// Monitors a test describes; every list is returned as set.
class FakeMonitorSystem : public platform::MonitorSystem
{
public:
    // Installs itself as the backend while it lives.
    FakeMonitorSystem();
    ~FakeMonitorSystem() override;

    platform::MonitorRecord& addMonitor(platform::MonitorHandle handle, const QString& name,
                                        const QRect& geometry, bool primary = false);

    QVector<platform::MonitorRecord> monitors() override
    {
        if (onQuery) {
            onQuery();
        }
        return monitorList;
    }
    bool displayPaths(QVector<platform::DisplayPathInfo>& out) override
    {
        out = paths;
        return pathsReadable;
    }
    platform::AdapterList adapters() override { return adapterList; }

    QVector<platform::MonitorRecord> monitorList;
    QVector<platform::DisplayPathInfo> paths;
    bool pathsReadable = true;
    platform::AdapterList adapterList;
    // Runs whenever the monitors are listed (a test's way in while a refresh runs).
    std::function<void()> onQuery;
};

} // namespace velmo::test

#include "support/fakes/FakeMonitorSystem.h"

namespace velmo::test {

FakeMonitorSystem::FakeMonitorSystem()
{
    platform::MonitorSystem::setBackendForTest(this);
}

FakeMonitorSystem::~FakeMonitorSystem()
{
    platform::MonitorSystem::setBackendForTest(nullptr);
}

platform::MonitorRecord& FakeMonitorSystem::addMonitor(platform::MonitorHandle handle, const QString& name,
                                                       const QRect& geometry, bool primary)
{
    platform::MonitorRecord r;
    r.handle = handle;
    r.deviceName = name;
    r.geometry = geometry;
    r.workArea = geometry;
    r.primary = primary;
    monitorList.append(r);
    return monitorList.last();
}

} // namespace velmo::test

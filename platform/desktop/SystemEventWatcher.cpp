#include "platform/desktop/SystemEventWatcher.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxSystemEventWatcher.h"

namespace velmo::platform {

namespace {
BackendSlot<SystemEventWatcher>& systemEventWatcherSlot()
{
    static BackendSlot<SystemEventWatcher> s([] { return std::make_unique<LinuxSystemEventWatcher>(); });
    return s;
}
} // namespace

SystemEventWatcher::~SystemEventWatcher() = default;

SystemEventWatcher& SystemEventWatcher::instance()
{
    return systemEventWatcherSlot().get();
}

void SystemEventWatcher::setBackendForTest(SystemEventWatcher* fake)
{
    systemEventWatcherSlot().setOverride(fake);
}

} // namespace velmo::platform

#include "platform/desktop/SystemEventWatcher.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxSystemEventWatcher.h"

namespace velmo::platform {

namespace {
BackendSlot<SystemEventWatcher>& slot()
{
    static BackendSlot<SystemEventWatcher> s([] { return std::make_unique<LinuxSystemEventWatcher>(); });
    return s;
}
} // namespace

SystemEventWatcher::~SystemEventWatcher() = default;

SystemEventWatcher& SystemEventWatcher::instance()
{
    return slot().get();
}

void SystemEventWatcher::setBackendForTest(SystemEventWatcher* fake)
{
    slot().setOverride(fake);
}

} // namespace velmo::platform

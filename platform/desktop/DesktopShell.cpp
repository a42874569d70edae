#include "platform/desktop/DesktopShell.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxDesktopShell.h"

namespace velmo::platform {

namespace {
BackendSlot<DesktopShell>& slot()
{
    static BackendSlot<DesktopShell> s([] { return std::make_unique<LinuxDesktopShell>(); });
    return s;
}
} // namespace

DesktopShell::~DesktopShell() = default;

DesktopShell& DesktopShell::instance()
{
    return slot().get();
}

void DesktopShell::setBackendForTest(DesktopShell* fake)
{
    slot().setOverride(fake);
}

} // namespace velmo::platform

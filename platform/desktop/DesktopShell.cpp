#include "platform/desktop/DesktopShell.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxDesktopShell.h"

namespace velmo::platform {

namespace {
BackendSlot<DesktopShell>& desktopShellSlot()
{
    static BackendSlot<DesktopShell> s([] { return std::make_unique<LinuxDesktopShell>(); });
    return s;
}
} // namespace

DesktopShell::~DesktopShell() = default;

QString DesktopShell::defaultApplicationName(const QString&)
{
    return {};
}

DesktopShell& DesktopShell::instance()
{
    return desktopShellSlot().get();
}

void DesktopShell::setBackendForTest(DesktopShell* fake)
{
    desktopShellSlot().setOverride(fake);
}

} // namespace velmo::platform

#include "platform/desktop/DesktopColorScheme.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxDesktopColorScheme.h"

namespace velmo::platform {

namespace {
BackendSlot<DesktopColorScheme>& desktopColorSchemeSlot()
{
    static BackendSlot<DesktopColorScheme> s([] { return std::make_unique<LinuxDesktopColorScheme>(); });
    return s;
}
} // namespace

DesktopColorScheme::DesktopColorScheme()
{
    // Queued connections and signal spies name the type as the signal does.
    qRegisterMetaType<Scheme>("velmo::platform::DesktopColorScheme::Scheme");
}

DesktopColorScheme::~DesktopColorScheme() = default;

DesktopColorScheme& DesktopColorScheme::instance()
{
    return desktopColorSchemeSlot().get();
}

void DesktopColorScheme::setBackendForTest(DesktopColorScheme* fake)
{
    desktopColorSchemeSlot().setOverride(fake);
}

} // namespace velmo::platform

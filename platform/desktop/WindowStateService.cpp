#include "platform/desktop/WindowStateService.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/X11WindowStateBackend.h"

namespace velmo::platform {

namespace {
BackendSlot<WindowStateService>& windowStateServiceSlot()
{
    static BackendSlot<WindowStateService> s([] { return std::make_unique<X11WindowStateBackend>(); });
    return s;
}
} // namespace

WindowStateService& WindowStateService::instance()
{
    return windowStateServiceSlot().get();
}

void WindowStateService::setBackendForTest(WindowStateService* fake)
{
    windowStateServiceSlot().setOverride(fake);
}

} // namespace velmo::platform

#include "platform/desktop/DesktopModel.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/x11/X11DesktopModel.h"

namespace velmo::platform {

namespace {
BackendSlot<DesktopModel>& desktopModelSlot()
{
    static BackendSlot<DesktopModel> s([] { return std::make_unique<X11DesktopModel>(); });
    return s;
}
} // namespace

DesktopModel::~DesktopModel() = default;

DesktopModel& DesktopModel::instance()
{
    return desktopModelSlot().get();
}

void DesktopModel::setBackendForTest(DesktopModel* fake)
{
    desktopModelSlot().setOverride(fake);
}

} // namespace velmo::platform

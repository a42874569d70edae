#include "platform/desktop/DisplayConnection.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/X11DisplayConnection.h"

namespace velmo::platform {

namespace {
BackendSlot<DisplayConnection>& displayConnectionSlot()
{
    static BackendSlot<DisplayConnection> s([] { return std::make_unique<X11DisplayConnection>(); });
    return s;
}
} // namespace

DisplayConnection::~DisplayConnection() = default;

DisplayConnection& DisplayConnection::instance()
{
    return displayConnectionSlot().get();
}

void DisplayConnection::setBackendForTest(DisplayConnection* fake)
{
    displayConnectionSlot().setOverride(fake);
}

} // namespace velmo::platform

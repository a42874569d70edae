#include "platform/desktop/NativeWindowTree.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/x11/X11NativeWindowTree.h"

namespace velmo::platform {

namespace {
BackendSlot<NativeWindowTree>& nativeWindowTreeSlot()
{
    static BackendSlot<NativeWindowTree> s([] { return std::make_unique<X11NativeWindowTree>(); });
    return s;
}
} // namespace

NativeWindowTree::~NativeWindowTree() = default;

NativeWindowTree& NativeWindowTree::instance()
{
    return nativeWindowTreeSlot().get();
}

void NativeWindowTree::setBackendForTest(NativeWindowTree* fake)
{
    nativeWindowTreeSlot().setOverride(fake);
}

} // namespace velmo::platform

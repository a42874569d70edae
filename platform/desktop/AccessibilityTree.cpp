#include "platform/desktop/AccessibilityTree.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/AtSpiAccessibilityTree.h"

namespace velmo::platform {

namespace {
BackendSlot<AccessibilityTree>& accessibilityTreeSlot()
{
    static BackendSlot<AccessibilityTree> s([] { return std::make_unique<AtSpiAccessibilityTree>(); });
    return s;
}
} // namespace

AccessibilityTree::~AccessibilityTree() = default;

AccessibilityTree& AccessibilityTree::instance()
{
    return accessibilityTreeSlot().get();
}

void AccessibilityTree::setBackendForTest(AccessibilityTree* fake)
{
    accessibilityTreeSlot().setOverride(fake);
}

} // namespace velmo::platform

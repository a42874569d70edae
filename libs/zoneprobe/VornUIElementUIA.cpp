#include "zoneprobe/VornUIElementUIA.h"

#include <QDebug>

using velmo::platform::AccessibilityTree;
using velmo::platform::AccessibleNode;

namespace {
constexpr int kMaxHitTests = 30;
constexpr int kMaxUiaParentChain = 64;
} // namespace

std::shared_ptr<VornUIElementUIA>
VornUIElementUIA::elementFromHWND(const velmo::platform::DesktopWindow& window)
{
    if (window.id == 0) {
        return {};
    }
    const AccessibleNode node = AccessibilityTree::instance().windowNode(window);
    if (node.isNull()) {
        return {};
    }
    return std::make_shared<VornUIElementUIA>(node, window);
}

VornUIElementUIA::VornUIElementUIA(const AccessibleNode& node,
                                   std::optional<velmo::platform::DesktopWindow> window)
    : m_node(node), m_window(std::move(window))
{
}

QRect VornUIElementUIA::rect()
{
    if (m_rectCache.isEmpty() && !m_node.isNull()) {
        m_rectCache = AccessibilityTree::instance().extents(m_node).value_or(QRect());
    }
    return m_rectCache;
}

int VornUIElementUIA::childCount()
{
    if (m_childCountCache >= 0) {
        return m_childCountCache;
    }
    if (m_node.isNull()) {
        return 0;
    }
    const int count = AccessibilityTree::instance().childCount(m_node);
    if (count < 0) {
        return 0;
    }
    m_childCountCache = count;
    return count;
}

bool VornUIElementUIA::refreshAccessible()
{
    if (!m_window) {
        return !m_node.isNull();
    }
    AccessibilityTree& tree = AccessibilityTree::instance();
    // Finding a window's object again costs a search of the bus: only when the old one is gone.
    if (!m_node.isNull() && tree.extents(m_node)) {
        m_rectCache = QRect();
        m_childCountCache = -1;
        return true;
    }
    const AccessibleNode fresh = tree.windowNode(*m_window);
    if (fresh.isNull()) {
        qWarning() << "[VornUIElementUIA::refreshAccessible] Failed to get accessible object";
        m_node = {};
        return false;
    }
    m_node = fresh;
    m_rectCache = QRect();
    m_childCountCache = -1;
    return true;
}

VornUIElementPtr VornUIElementUIA::elementFromPoint(const QPoint& screenPoint)
{
    if (!refreshAccessible()) {
        return {};
    }
    m_rectCache = QRect();
    if (!rect().contains(screenPoint)) {
        return {};
    }
    AccessibilityTree& tree = AccessibilityTree::instance();
    AccessibleNode current = m_node;
    for (int i = 0; i < kMaxHitTests; ++i) {
        bool ok = false;
        const AccessibleNode child = tree.childAt(current, screenPoint, &ok);
        if (!ok) {
            qWarning() << "[VornUIElementUIA::elementFromPoint] Accessible hit test failed";
            return {};
        }
        if (child.isNull() || child == current) {
            auto found = std::make_shared<VornUIElementUIA>(current);
            if (found->rect().contains(screenPoint)) {
                return found;
            }
            return found->parentElement(screenPoint);
        }
        current = child;
    }
    qWarning() << "[VornUIElementUIA::elementFromPoint] Accessible hit test failed, the tree is too deep";
    return {};
}

VornUIElementPtr VornUIElementUIA::parentElement(const QPoint& screenPoint)
{
    if (m_node.isNull()) {
        return {};
    }
    AccessibilityTree& tree = AccessibilityTree::instance();
    AccessibleNode up = tree.parent(m_node);
    QRect previous = m_rectCache;
    for (int i = 0; i < kMaxUiaParentChain && !up.isNull(); ++i) {
        const auto r = tree.extents(up);
        if (!r) {
            return {};
        }
        if (*r != previous && r->contains(screenPoint)) {
            return std::make_shared<VornUIElementUIA>(up);
        }
        previous = *r;
        up = tree.parent(up);
    }
    return {};
}

bool VornUIElementUIA::isSameElement(const VornUIElement& other) const
{
    const auto* o = dynamic_cast<const VornUIElementUIA*>(&other);
    return o && o->m_node == m_node;
}

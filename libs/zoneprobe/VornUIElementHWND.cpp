#include "zoneprobe/VornUIElementHWND.h"

#include "platform/desktop/NativeWindowTree.h"

using velmo::platform::NativeWindowTree;

namespace {
constexpr int kMaxParentChain = 64;
}

VornUIElementHWND::VornUIElementHWND(quint64 window) : m_window(window)
{
    if (window != 0) {
        NativeWindowTree& tree = NativeWindowTree::instance();
        m_rect = tree.rect(window);
        m_hasChild = tree.hasChildren(window) ? 1 : 0;
    }
}

QRect VornUIElementHWND::rect()
{
    return m_rect;
}

int VornUIElementHWND::childCount()
{
    return m_hasChild;
}

VornUIElementPtr VornUIElementHWND::elementFromPoint(const QPoint& screenPoint)
{
    if (m_window == 0) {
        return {};
    }
    const quint64 child = NativeWindowTree::instance().childAt(m_window, screenPoint);
    if (child == 0) {
        return {};
    }
    return std::make_shared<VornUIElementHWND>(child);
}

VornUIElementPtr VornUIElementHWND::parentElement(const QPoint& screenPoint)
{
    if (m_window == 0) {
        return {};
    }
    NativeWindowTree& tree = NativeWindowTree::instance();
    quint64 up = tree.parent(m_window);
    if (up == 0) {
        return {};
    }
    for (int i = 0; i < kMaxParentChain && up != 0; ++i) {
        if (tree.rect(up).contains(screenPoint)) {
            return std::make_shared<VornUIElementHWND>(up);
        }
        up = tree.parent(up);
    }
    return std::make_shared<VornUIElementHWND>(0);
}

bool VornUIElementHWND::isSameElement(const VornUIElement& other) const
{
    const auto* o = dynamic_cast<const VornUIElementHWND*>(&other);
    return o && o->m_window == m_window;
}

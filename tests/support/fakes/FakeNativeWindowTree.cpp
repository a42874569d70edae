#include "support/fakes/FakeNativeWindowTree.h"

#include "support/fakes/ProbeLoops.h"

namespace velmo::test {

FakeNativeWindowTree::FakeNativeWindowTree() = default;

FakeNativeWindowTree::~FakeNativeWindowTree()
{
    if (m_installed) {
        waitForProbeLoopsToEnd("FakeNativeWindowTree");
        NativeWindowTree::setBackendForTest(nullptr);
    }
}

void FakeNativeWindowTree::install()
{
    NativeWindowTree::setBackendForTest(this);
    m_installed = true;
}

void FakeNativeWindowTree::add(quint64 id, const QRect& rect, quint64 parent)
{
    nodes[id].rect = rect;
    nodes[id].parent = parent;
    if (parent != 0) {
        nodes[parent].children.prepend(id);
    }
}

void FakeNativeWindowTree::remove(quint64 id)
{
    const Node node = nodes.take(id);
    if (node.parent != 0 && nodes.contains(node.parent)) {
        nodes[node.parent].children.removeAll(id);
    }
}

bool FakeNativeWindowTree::exists(quint64 window)
{
    return nodes.contains(window);
}

QRect FakeNativeWindowTree::rect(quint64 window)
{
    return nodes.value(window).rect;
}

bool FakeNativeWindowTree::hasChildren(quint64 window)
{
    return !nodes.value(window).children.isEmpty();
}

quint64 FakeNativeWindowTree::childAt(quint64 window, const QPoint& screenPos)
{
    if (!nodes.contains(window) || !nodes[window].rect.contains(screenPos)) {
        return 0;
    }
    for (quint64 child : std::as_const(nodes[window].children)) {
        if (nodes.value(child).rect.contains(screenPos)) {
            return child;
        }
    }
    return window;
}

quint64 FakeNativeWindowTree::parent(quint64 window)
{
    return nodes.value(window).parent;
}

} // namespace velmo::test

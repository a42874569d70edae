#include "support/fakes/FakeAccessibilityTree.h"

#include "support/fakes/ProbeLoops.h"

namespace velmo::test {

namespace {
const QString kService = QStringLiteral(":fake.1");
}

FakeAccessibilityTree::FakeAccessibilityTree() = default;

FakeAccessibilityTree::~FakeAccessibilityTree()
{
    if (m_installed) {
        waitForProbeLoopsToEnd("FakeAccessibilityTree");
        AccessibilityTree::setBackendForTest(nullptr);
    }
}

void FakeAccessibilityTree::install()
{
    AccessibilityTree::setBackendForTest(this);
    m_installed = true;
}

FakeAccessibilityTree::AccessibleNode FakeAccessibilityTree::node(const QString& path)
{
    return AccessibleNode{kService, path};
}

void FakeAccessibilityTree::addRoot(quint64 window, const QString& path, const QRect& rect)
{
    elements[path].rect = rect;
    windowRoots.insert(window, path);
}

void FakeAccessibilityTree::addChild(const QString& parent, const QString& path, const QRect& rect)
{
    elements[path].rect = rect;
    elements[path].parent = parent;
    elements[parent].children.prepend(path);
}

FakeAccessibilityTree::AccessibleNode
FakeAccessibilityTree::windowNode(const velmo::platform::DesktopWindow& w)
{
    ++windowNodeCalls;
    const QString path = windowRoots.value(w.id);
    return path.isEmpty() ? AccessibleNode{} : node(path);
}

std::optional<QRect> FakeAccessibilityTree::extents(const AccessibleNode& n)
{
    if (!elements.contains(n.path)) {
        return std::nullopt;
    }
    return elements.value(n.path).rect;
}

int FakeAccessibilityTree::childCount(const AccessibleNode& n)
{
    return elements.contains(n.path) ? elements.value(n.path).children.size() : -1;
}

FakeAccessibilityTree::AccessibleNode FakeAccessibilityTree::childAt(const AccessibleNode& n,
                                                                     const QPoint& pos, bool* ok)
{
    ++hitTests;
    if (onHitTest) {
        onHitTest();
    }
    *ok = false;
    if (!elements.contains(n.path) || elements.value(n.path).failHitTest) {
        return {};
    }
    *ok = true;
    for (const QString& child : elements.value(n.path).children) {
        if (elements.value(child).rect.contains(pos)) {
            return node(child);
        }
    }
    return {};
}

FakeAccessibilityTree::AccessibleNode FakeAccessibilityTree::parent(const AccessibleNode& n)
{
    const QString up = elements.value(n.path).parent;
    return up.isEmpty() ? AccessibleNode{} : node(up);
}

QString FakeAccessibilityTree::name(const AccessibleNode& n)
{
    for (auto it = windowRoots.cbegin(); it != windowRoots.cend(); ++it) {
        if (it.value() == n.path) {
            namedWindows << it.key();
        }
    }
    return elements.value(n.path).name;
}

} // namespace velmo::test

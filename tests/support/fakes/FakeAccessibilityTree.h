#pragma once

#include "platform/desktop/AccessibilityTree.h"

#include <QHash>
#include <QStringList>

#include <atomic>
#include <functional>

namespace velmo::test {

// Accessibility trees written down by a test: elements by path, each with its rectangle,
// parent and children (topmost first), and the element that stands for each window.
class FakeAccessibilityTree : public velmo::platform::AccessibilityTree
{
public:
    using AccessibleNode = velmo::platform::AccessibleNode;

    struct Element
    {
        QRect rect;
        QString parent;
        QStringList children;
        QString name;
        bool failHitTest = false;
    };

    FakeAccessibilityTree();
    ~FakeAccessibilityTree() override;
    void install();

    static AccessibleNode node(const QString& path);
    // A window's root element.
    void addRoot(quint64 window, const QString& path, const QRect& rect);
    void addChild(const QString& parent, const QString& path, const QRect& rect);

    QHash<QString, Element> elements;
    QHash<quint64, QString> windowRoots;
    // Runs at the start of every hit test (a test may block or sleep there).
    std::function<void()> onHitTest;
    std::atomic<int> windowNodeCalls{0};
    std::atomic<int> hitTests{0};
    QList<quint64> namedWindows; // windows whose root was asked for its name

    AccessibleNode windowNode(const velmo::platform::DesktopWindow& window) override;
    std::optional<QRect> extents(const AccessibleNode& node) override;
    int childCount(const AccessibleNode& node) override;
    AccessibleNode childAt(const AccessibleNode& node, const QPoint& screenPos, bool* ok) override;
    AccessibleNode parent(const AccessibleNode& node) override;
    QString name(const AccessibleNode& node) override;

private:
    bool m_installed = false;
};

} // namespace velmo::test

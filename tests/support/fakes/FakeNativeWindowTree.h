#pragma once

#include "platform/desktop/NativeWindowTree.h"

#include <QHash>
#include <QList>

namespace velmo::test {

// Child windows written down by a test: each window with its screen rectangle and parent.
class FakeNativeWindowTree : public velmo::platform::NativeWindowTree
{
public:
    struct Node
    {
        QRect rect;
        quint64 parent = 0;
        QList<quint64> children; // topmost first
    };

    FakeNativeWindowTree();
    ~FakeNativeWindowTree() override;
    void install();

    // A top-level window (parent 0) or a child put on top of its siblings.
    void add(quint64 id, const QRect& rect, quint64 parent = 0);
    void remove(quint64 id);

    QHash<quint64, Node> nodes;

    bool exists(quint64 window) override;
    QRect rect(quint64 window) override;
    bool hasChildren(quint64 window) override;
    quint64 childAt(quint64 window, const QPoint& screenPos) override;
    quint64 parent(quint64 window) override;

private:
    bool m_installed = false;
};

} // namespace velmo::test

#pragma once

#include "platform/desktop/DesktopModel.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace velmo::platform {

// One accessible object of another program: the bus name of its program and its object path.
struct AccessibleNode
{
    QString service;
    QString path;

    bool isNull() const { return service.isEmpty() || path.isEmpty(); }
    bool operator==(const AccessibleNode& o) const { return service == o.service && path == o.path; }
    bool operator!=(const AccessibleNode& o) const { return !(*this == o); }
};

// The accessibility trees of other programs (AT-SPI on Linux): the UI element under a point
// and its ancestors, with their rectangles. Every call may wait on the other program; the
// backend bounds each wait. Usable from any thread.
class AccessibilityTree
{
public:
    virtual ~AccessibilityTree();

    static AccessibilityTree& instance();
    static void setBackendForTest(AccessibilityTree* fake);

    // The object standing for a top-level window; null when its program offers no
    // accessibility or the session has no accessibility bus.
    virtual AccessibleNode windowNode(const DesktopWindow& window) = 0;
    // Screen rectangle; nullopt when the call failed.
    virtual std::optional<QRect> extents(const AccessibleNode& node) = 0;
    // -1 when the call failed.
    virtual int childCount(const AccessibleNode& node) = 0;
    // The child of `node` shown at the point; a null node when no child is there. *ok is false
    // when the call failed.
    virtual AccessibleNode childAt(const AccessibleNode& node, const QPoint& screenPos, bool* ok) = 0;
    // Null for the top of the tree or when the call failed.
    virtual AccessibleNode parent(const AccessibleNode& node) = 0;
    virtual QString name(const AccessibleNode& node) = 0;
};

} // namespace velmo::platform

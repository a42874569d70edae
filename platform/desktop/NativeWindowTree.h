#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

namespace velmo::platform {

// The child windows inside a top-level window, for programs whose controls are windows of
// their own. Window ids are native ids; a top-level window is one the desktop model lists.
class NativeWindowTree
{
public:
    virtual ~NativeWindowTree();

    static NativeWindowTree& instance();
    static void setBackendForTest(NativeWindowTree* fake);

    virtual bool exists(quint64 window) = 0;
    // Screen rectangle; empty when it cannot be read.
    virtual QRect rect(quint64 window) = 0;
    virtual bool hasChildren(quint64 window) = 0;
    // The direct child shown at the screen point; the window itself when the point is inside
    // it but in none of its children; 0 when the point is outside.
    virtual quint64 childAt(quint64 window, const QPoint& screenPos) = 0;
    // The parent inside the same top-level window; 0 for a top-level window.
    virtual quint64 parent(quint64 window) = 0;
};

} // namespace velmo::platform

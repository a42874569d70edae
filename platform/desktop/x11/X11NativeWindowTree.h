#pragma once

#include "platform/desktop/NativeWindowTree.h"

#include <QMutex>

#include <xcb/xcb.h>

namespace velmo::platform {

// Child windows of a client window from the X server's window tree; the client window (the
// one with WM_STATE) is the top level, its window-manager frame is not part of the tree.
class X11NativeWindowTree : public NativeWindowTree
{
public:
    X11NativeWindowTree();
    ~X11NativeWindowTree() override;

    bool exists(quint64 window) override;
    QRect rect(quint64 window) override;
    bool hasChildren(quint64 window) override;
    quint64 childAt(quint64 window, const QPoint& screenPos) override;
    quint64 parent(quint64 window) override;

private:
    QRect rectLocked(xcb_window_t window);
    QList<xcb_window_t> shownChildren(xcb_window_t window);
    bool isTopLevel(xcb_window_t window);
    void drain();

    QMutex m_mutex;
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_wmState = 0;
};

} // namespace velmo::platform

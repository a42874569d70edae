#pragma once

#include "widget2/JuxWidget2Global.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPoint;

namespace JuxWidget2 {
class JuxFolderTree;
}

namespace JuxWidget2::Internal {

// How a folder tree answers the pointer and the keyboard: selection, expansion, hover, the key
// table, and dragging a folder before, into or after another one or onto the delete target.
// The drag never leaves the widget (no system drag and drop).
class JUXWIDGET2_EXPORT FolderTreeInput
{
public:
    // Each returns true when it handled and accepted the event; false leaves it to the base class.
    static bool mousePress(JuxFolderTree& tree, QMouseEvent* event);
    static bool mouseDoubleClick(JuxFolderTree& tree, QMouseEvent* event);
    static void mouseMove(JuxFolderTree& tree, QMouseEvent* event);
    static bool mouseRelease(JuxFolderTree& tree, QMouseEvent* event);
    static bool keyPress(JuxFolderTree& tree, QKeyEvent* event);
    static void focusChange(JuxFolderTree& tree, QFocusEvent* event);
    static void leave(JuxFolderTree& tree);

private:
    static void updateDropTarget(JuxFolderTree& tree, const QPoint& pos);
    static void applyDrop(JuxFolderTree& tree, const QPoint& pos);
    static void stepSelection(JuxFolderTree& tree, int step);
};

} // namespace JuxWidget2::Internal

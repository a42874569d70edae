#include "widget2/FolderTreeInput.h"

#include "widget2/FolderTreeEditController.h"
#include "widget2/FolderTreePainter.h"
#include "widget2/JuxFolderDragPreview.h"
#include "widget2/JuxFolderTree.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace JuxWidget2::Internal {

bool FolderTreeInput::mousePress(JuxFolderTree& tree, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !tree.isEnabled()) {
        return false;
    }
    tree.mFocusVisible = false;
    tree.update();
    if (!tree.mAnimatingFolderId.isEmpty() &&
        event->pos().y() >= tree.rowRect(tree.mAnimStartRow - 1).bottom()) {
        tree.finishExpandAnimation();
    }
    const int row = tree.rowAt(event->pos());
    if (row < 0) {
        tree.setSelectedFolder(QString());
        event->accept();
        return true;
    }
    const QString id = tree.mRows.at(row).id;
    if (!tree.mModel.folder(id).enabled) {
        event->accept();
        return true;
    }
    if (tree.isDisclosureHit(row, event->pos())) {
        tree.setFolderExpanded(id, !tree.isFolderExpanded(id));
        event->accept();
        return true;
    }
    tree.setFocus(Qt::MouseFocusReason);
    tree.setSelectedFolder(id);
    tree.mPressedId = id;
    tree.mPressPos = event->pos();
    event->accept();
    return true;
}

bool FolderTreeInput::mouseDoubleClick(JuxFolderTree& tree, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !tree.isEnabled()) {
        return false;
    }
    const int row = tree.rowAt(event->pos());
    if (row < 0) {
        event->accept();
        return true;
    }
    const FolderTreeRow& info = tree.mRows.at(row);
    const QString id = info.id;
    if (!tree.mModel.folder(id).enabled) {
        event->accept();
        return true;
    }
    if (!tree.isDisclosureHit(row, event->pos())) {
        tree.mFocusVisible = false;
        tree.resetDrag();
        tree.setFocus(Qt::MouseFocusReason);
        tree.setSelectedFolder(id);
        if (!info.hasChildren) {
            event->accept();
            return true;
        }
    }
    tree.setFolderExpanded(id, !tree.isFolderExpanded(id));
    event->accept();
    return true;
}

void FolderTreeInput::mouseMove(JuxFolderTree& tree, QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (!tree.mPressedId.isEmpty() && !(event->buttons() & Qt::LeftButton)) {
        tree.resetDrag();
    }
    if (!tree.mPressedId.isEmpty() && !tree.mDragging &&
        (pos - tree.mPressPos).manhattanLength() >= 4 * tree.PixelRatio()) {
        tree.mDragging = true;
        const JuxFolderRecord folder = tree.mModel.folder(tree.mPressedId);
        tree.mPreview->setContent(FolderTreePainter::singleLine(folder.name), folder.icon);
    }
    if (tree.mDragging) {
        tree.mPreview->moveToCursor(event->globalPos());
        updateDropTarget(tree, pos);
        return;
    }
    const int row = tree.rowAt(pos);
    QString hovered;
    if (row >= 0 && !tree.isDisclosureHit(row, pos) && tree.mModel.folder(tree.mRows.at(row).id).enabled) {
        hovered = tree.mRows.at(row).id;
    }
    tree.setHoveredFolder(hovered);
}

bool FolderTreeInput::mouseRelease(JuxFolderTree& tree, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !tree.mDragging) {
        tree.resetDrag();
        return false;
    }
    applyDrop(tree, event->pos());
    event->accept();
    return true;
}

void FolderTreeInput::applyDrop(JuxFolderTree& tree, const QPoint& pos)
{
    updateDropTarget(tree, pos);
    const QString dragged = tree.mPressedId;
    const QString target = tree.mDropTargetId;
    const FolderDropPosition position = tree.mDropPosition;
    tree.resetDrag();
    if (position == FolderDropPosition::OnDeleteTarget) {
        if (tree.removeFolder(dragged)) {
            emit tree.sigFolderRemoved(dragged);
        }
        return;
    }
    if (target.isEmpty() || position == FolderDropPosition::None) {
        return;
    }
    const QString newParent =
        position == FolderDropPosition::Inside ? target : tree.mModel.folder(target).parentId;
    QString beforeId;
    if (position == FolderDropPosition::Before) {
        beforeId = target;
    } else if (position == FolderDropPosition::After) {
        const QStringList siblings = tree.mModel.childIds(newParent);
        const int at = siblings.indexOf(target);
        beforeId = at >= 0 && at + 1 < siblings.size() ? siblings.at(at + 1) : QString();
    }
    if (tree.moveFolder(dragged, newParent, beforeId)) {
        emit tree.sigFolderMoved(dragged, newParent);
        emit tree.sigFolderMovedDetailed(dragged, newParent, beforeId);
    }
}

void FolderTreeInput::updateDropTarget(JuxFolderTree& tree, const QPoint& pos)
{
    tree.mDropTargetId.clear();
    tree.mDropPosition = FolderDropPosition::None;
    if (tree.deleteTargetRect().contains(pos)) {
        tree.mDropPosition = FolderDropPosition::OnDeleteTarget;
        tree.update();
        return;
    }
    const int row = tree.rowAt(pos);
    if (row >= 0) {
        const QString id = tree.mRows.at(row).id;
        const JuxFolderRecord target = tree.mModel.folder(id);
        if (id != tree.mPressedId && !tree.mModel.isDescendantOf(id, tree.mPressedId) && target.enabled) {
            const double dy = pos.y() - tree.rowRect(row).top();
            const bool sameParent = target.parentId == tree.mModel.folder(tree.mPressedId).parentId;
            const FolderDropPosition zone = FolderTreeGeometry::dropZone(
                dy, tree.PixelRatio(), tree.mHierarchyChangesAllowed, sameParent);
            if (zone != FolderDropPosition::None) {
                tree.mDropTargetId = id;
                tree.mDropPosition = zone;
            }
        }
    }
    tree.update();
}

bool FolderTreeInput::keyPress(JuxFolderTree& tree, QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && tree.mDragging) {
        tree.resetDrag();
        event->accept();
        return true;
    }
    if (!tree.isEnabled() || !tree.rowsVisible() || tree.mEdit->isEditing()) {
        return false;
    }
    switch (key) {
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tree.beginRenameSelectedFolder();
        event->accept();
        return true;
    case Qt::Key_Insert:
        tree.triggerAddFolder();
        event->accept();
        return true;
    case Qt::Key_Delete:
        tree.triggerRemoveSelectedFolder();
        event->accept();
        return true;
    case Qt::Key_Up:
        stepSelection(tree, -1);
        event->accept();
        return true;
    case Qt::Key_Down:
        stepSelection(tree, 1);
        event->accept();
        return true;
    default:
        break;
    }
    const int row = tree.mRows.indexOf(tree.mSelectedId);
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || tree.mSelectedId.isEmpty()) {
        return false;
    }
    const QString id = tree.mSelectedId;
    const bool expanded = row >= 0 && tree.mRows.at(row).hasChildren && tree.isFolderExpanded(id);
    if (key == Qt::Key_Left) {
        if (expanded) {
            tree.setFolderExpanded(id, false);
        } else {
            tree.setSelectedFolder(tree.mModel.folder(id).parentId);
        }
    } else if (expanded) {
        if (row + 1 < tree.mRows.count() && tree.mRows.at(row + 1).depth > tree.mRows.at(row).depth) {
            tree.setSelectedFolder(tree.mRows.at(row + 1).id);
        }
    } else {
        tree.setFolderExpanded(id, true);
    }
    event->accept();
    return true;
}

void FolderTreeInput::stepSelection(JuxFolderTree& tree, int step)
{
    int row = tree.mRows.indexOf(tree.mSelectedId);
    if (row < 0) {
        if (step < 0) {
            return;
        }
        row = -1;
    }
    for (int next = row + step; next >= 0 && next < tree.mRows.count(); next += step) {
        const QString id = tree.mRows.at(next).id;
        if (tree.mModel.folder(id).enabled) {
            tree.setSelectedFolder(id);
            return;
        }
    }
}

void FolderTreeInput::focusChange(JuxFolderTree& tree, QFocusEvent* event)
{
    tree.mFocusVisible = event->gotFocus() &&
                         (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
    tree.update();
}

void FolderTreeInput::leave(JuxFolderTree& tree)
{
    if (!tree.mDragging) {
        tree.setHoveredFolder(QString());
    }
}

} // namespace JuxWidget2::Internal

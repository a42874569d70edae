// ImageEditWindow: the input (undo and redo keys, panning and zooming the view with the mouse,
// the hover cursor, the window's own keys).
#include "editor/imageedit/ImageEditWindow.h"

#include "actionsbar/ActionsBar.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditStripMode.h"

#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace ImageEditWindowParts {

// Ctrl+Y redoes here as on the screenshot overlay; Qt's redo key outside KDE and GNOME is
// Ctrl+Shift+Z alone.
bool isCtrlY(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace ImageEditWindowParts

bool ImageEditWindow::handleUndoRedoKey(QKeyEvent* event)
{
    TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
    if (!unredo) {
        return false;
    }
    TrigerGraphicScene* scene = mView->annotationScene();
    if (scene && dynamic_cast<QGraphicsTextItem*>(scene->focusItem())) {
        return false;
    }
    if (event->matches(QKeySequence::Undo)) {
        if (unredo->canUndo()) {
            unredo->undo();
        }
    } else if (event->matches(QKeySequence::Redo) || ImageEditWindowParts::isCtrlY(event)) {
        if (unredo->canRedo()) {
            unredo->redo();
        }
    } else {
        return false;
    }
    event->accept();
    return true;
}

bool ImageEditWindow::isInsideWindow(QObject* watched) const
{
    if (watched == this) {
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && isAncestorOf(widget);
}

bool ImageEditWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a bar in its teardown is no bar, and the comparison casts to one.
    if (event->type() == QEvent::Resize && watched == mActionsBar) {
        // Once the bar's relayout is through: placing it again from within would re-enter it.
        QMetaObject::invokeMethod(this, &ImageEditWindow::onActionsBarResized, Qt::QueuedConnection);
    }
    if (!isInsideWindow(watched)) {
        return JuxDialog::eventFilter(watched, event);
    }
    // The second press of a double click arrives as the double click alone.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        keepActionsBarAbove();
    }
    if (event->type() == QEvent::KeyPress && isActiveWindow() &&
        handleUndoRedoKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    const bool onViewport = mView && watched == mView->viewport();
    if (onViewport && mStrip->mode() != ImageEditImageOps::StripOff && mStrip->handleMouseEvent(event)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        updateHoverCursor(watched);
    }
    if (onViewport && handleViewportEvent(event)) {
        return true;
    }
    return JuxDialog::eventFilter(watched, event);
}

void ImageEditWindow::keepActionsBarAbove()
{
    // The window manager raises the window on a click before the click arrives here, and may
    // leave the bar, a window of its own, below it (openbox does): raised again once the
    // click's events are through.
    if (mBarRaiseQueued || !mActionsBar) {
        return;
    }
    mBarRaiseQueued = true;
    QTimer::singleShot(0, this, [this] {
        mBarRaiseQueued = false;
        if (mActionsBar && mActionsBar->isVisible()) {
            mActionsBar->raise();
        }
    });
}

void ImageEditWindow::updateHoverCursor(QObject* watched)
{
    QWidget* viewport = mView ? mView->viewport() : nullptr;
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool overView = widget && viewport &&
                          (widget == mView || widget == viewport || widget->parentWidget() == viewport);
    if (overView && !(mEditManage && mEditManage->isEditMode()) && mStrip->mode() == ImageEditImageOps::StripOff) {
        const Qt::CursorShape wanted = mPanning ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
        if (viewport->cursor().shape() != wanted) {
            viewport->setCursor(wanted);
        }
        return;
    }
    if (!overView && cursor().shape() != Qt::ArrowCursor) {
        setCursor(Qt::ArrowCursor);
    }
}

bool ImageEditWindow::handleViewportEvent(QEvent* event)
{
    const bool toolActive = mEditManage && mEditManage->isEditMode();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || toolActive) {
            return false;
        }
        mPanning = true;
        mLastPanPos = mouse->pos();
        mView->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !mPanning) {
            return false;
        }
        mPanning = false;
        if (mStrip->mode() != ImageEditImageOps::StripOff) {
            mStrip->updateCursor(mouse->pos());
        } else {
            mView->viewport()->setCursor(Qt::OpenHandCursor);
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (!mPanning) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF delta = mView->mapToScene(mouse->pos()) - mView->mapToScene(mLastPanPos);
        mView->translate(delta.x(), delta.y());
        mLastPanPos = mouse->pos();
        mView->refreshDotBackground();
        mStrip->positionCropButton();
        return true;
    }
    case QEvent::Leave:
        mPanning = false;
        return false;
    case QEvent::Wheel:
        return !toolActive && handleWheel(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

bool ImageEditWindow::handleWheel(QWheelEvent* event)
{
    int delta = event->angleDelta().y();
    if (delta == 0) {
        delta = event->pixelDelta().y();
    }
    if (delta == 0) {
        return true;
    }
    const double next = ImageEditImageOps::wheelZoomScale(mScale, delta);
    if (qAbs(next - mScale) < 0.001) {
        event->ignore();
        return true;
    }
    zoomAtPoint(mView->mapToScene(event->position().toPoint()), next);
    event->accept();
    return true;
}

void ImageEditWindow::keyPressEvent(QKeyEvent* event)
{
    if (handleUndoRedoKey(event)) {
        return;
    }
    if (event->key() == Qt::Key_Escape && mStrip->mode() != ImageEditImageOps::StripOff) {
        mStrip->exitMode();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && mEditManage) {
        if (mEditManage->isEditMode()) {
            mEditManage->exitEditMode();
        } else {
            mEditManage->switchEditTypeTo(mLastToolName);
        }
        updateViewDragMode();
        event->accept();
        return;
    }
    JuxDialog::keyPressEvent(event);
}

// ImageEditWindow: the view (zoom and position, the bar's place, the still snapshot shown while
// the window is inactive).
#include "editor/imageedit/ImageEditWindow.h"

#include "actionsbar/ActionsBar.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicImageItem.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditStatusBar.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "style/PixelRatio.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

// --- zoom and position ------------------------------------------------------------------------

void ImageEditWindow::fitWithScale(double scale)
{
    const QRectF bounds = mImageItem->sceneBoundingRect();
    mView->resetViewTransform(ImageEditImageOps::clampScale(scale));
    mScale = mView->currentScale();
    mEditManage->updateItemsViewScale(true);
    centerOnScenePoint(bounds.center());
    refreshViewDecorations();
}

void ImageEditWindow::fitImageInView()
{
    if (!mView || !mImageItem || mPixmap.isNull()) {
        return;
    }
    QRectF bounds = mImageItem->boundingRect();
    const double m = 0.05 * std::min(bounds.width(), bounds.height());
    bounds.adjust(-m, -m, m, m);
    const QSize viewport = mView->viewport()->size();
    if (viewport.width() <= 0 || viewport.height() <= 0 || bounds.isEmpty()) {
        return;
    }
    fitWithScale(std::min(viewport.width() / bounds.width(), viewport.height() / bounds.height()));
}

bool ImageEditWindow::acceptsToggleView(Qt::MouseButton button, const QPointF& viewportPos) const
{
    if (mStrip->mode() != ImageEditImageOps::StripOff) {
        return false;
    }
    if (button != Qt::LeftButton || !mEditManage || !mEditManage->isEditMode()) {
        return true;
    }
    for (QGraphicsItem* item : mView->items(viewportPos.toPoint())) {
        for (QGraphicsItem* it = item; it; it = it->parentItem()) {
            if (it->parentItem() == mEditManage) {
                return false;
            }
        }
    }
    return true;
}

void ImageEditWindow::onToggleView(const QPointF& scenePoint)
{
    mPanning = false;
    if (!mImageItem) {
        return;
    }
    if (qAbs(mScale - 1.0) > 0.001) {
        zoomAtPoint(scenePoint, 1.0);
        return;
    }
    const QSize viewport = mView->viewport()->size();
    const double margin = 2 * std::max(1.0, 10 * mPixelRatio);
    const QRectF bounds = mImageItem->sceneBoundingRect();
    if (viewport.width() - margin <= 0 || viewport.height() - margin <= 0 || bounds.isEmpty()) {
        return;
    }
    fitWithScale(std::min((viewport.width() - margin) / bounds.width(), (viewport.height() - margin) / bounds.height()));
}

void ImageEditWindow::zoomAtPoint(const QPointF& scenePoint, double scale)
{
    const double s = ImageEditImageOps::clampScale(scale);
    if (qAbs(s - mScale) < 0.001) {
        return;
    }
    mView->scaleAtPoint(mView->mapFromScene(scenePoint), s);
    mScale = mView->currentScale();
    mEditManage->updateItemsViewScale(true);
    mView->refreshDotBackground();
    mStrip->positionCropButton();
    updateZoomStatus();
}

void ImageEditWindow::centerOnScenePoint(const QPointF& scenePoint)
{
    const QPointF centre = mView->mapToScene(mView->viewport()->rect().center());
    const QPointF delta = centre - scenePoint;
    mView->translate(delta.x(), delta.y());
    mStrip->positionCropButton();
}

void ImageEditWindow::onZoomLevelChanged(int level)
{
    mStatusBar->setZoom(level);
    const double scale = mView->currentScale();
    if (qAbs(scale - mScale) >= 0.001) {
        mScale = scale;
        mEditManage->updateItemsViewScale(true);
        mView->refreshDotBackground();
    }
}

void ImageEditWindow::updateZoomStatus()
{
    mStatusBar->setZoom(mView->zoomLevel());
}

void ImageEditWindow::refreshViewDecorations()
{
    mView->refreshDotBackground();
    updateZoomStatus();
}

void ImageEditWindow::updateViewDragMode()
{
    mView->setDragMode(QGraphicsView::NoDrag);
    if (mEditManage && mEditManage->isEditMode()) {
        mView->viewport()->unsetCursor();
    } else {
        mView->viewport()->setCursor(Qt::OpenHandCursor);
    }
}

QRect ImageEditWindow::bodyRectGlobal() const
{
    if (QWidget* body = findChild<QWidget*>(QStringLiteral("juxDialogContainer"))) {
        return QRect(body->mapToGlobal(QPoint(0, 0)), body->size());
    }
    if (mBodyWidget) {
        return QRect(mBodyWidget->mapToGlobal(QPoint(0, 0)), mBodyWidget->size());
    }
    return geometry();
}

bool ImageEditWindow::actionsBarFitsBeside(const QRect& body, const QRect& available) const
{
    // As the bar tries: below the body, else above it.
    const int h = mActionsBar ? mActionsBar->height() : 0;
    return body.bottom() + h <= available.bottom() || body.top() - h >= available.top();
}

void ImageEditWindow::updateActionsBarPosition()
{
    if (!mActionsBar) {
        return;
    }
    QRect reference = bodyRectGlobal();
    QScreen* screen = QGuiApplication::screenAt(reference.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        const QRect available = screen->availableGeometry();
        mActionsBar->updateLimitRefRectGlobal(available);
        // Too tall for either side of the window (a tool's settings on a low screen): the bar goes
        // below the title, over the picture, and leaves the title and its buttons to be seen.
        if (!actionsBarFitsBeside(reference, available) && titleBar()) {
            reference = QRect(titleBar()->mapToGlobal(QPoint(0, 0)), titleBar()->size());
        }
    }
    mActionsBar->updatePrimaryRefRectGlobal(reference);
    const QPoint at = reference.center().isNull() ? geometry().center() : reference.center();
    mActionsBar->resetPixelRatio(float(getPixelRatio(at)));
    mActionsBar->show();
    mActionsBar->raise();
}

// --- inactive snapshot ------------------------------------------------------------------------

void ImageEditWindow::setInactiveSnapshotVisible(bool on)
{
    if (on == mSnapshotShown || !mView || !mBodyWidget) {
        return;
    }
    mSnapshotShown = on;
    if (on) {
        if (!mSnapshotLabel) {
            mSnapshotLabel = new QLabel(mBodyWidget);
            mSnapshotLabel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            mSnapshotLabel->setScaledContents(true);
        }
        mSnapshotLabel->setGeometry(mBodyWidget->rect());
        mSnapshotLabel->setPixmap(mBodyWidget->grab());
        mSnapshotLabel->show();
        mSnapshotLabel->raise();
        mSavedViewportUpdateMode = int(mView->viewportUpdateMode());
        mView->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        return;
    }
    mView->setViewportUpdateMode(QGraphicsView::ViewportUpdateMode(mSavedViewportUpdateMode));
    if (mSnapshotLabel) {
        mSnapshotLabel->hide();
        mSnapshotLabel->clear();
    }
    mView->viewport()->update();
}

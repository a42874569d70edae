#include "tablerec/TablePictureView.h"

#include <QGraphicsItem>

#include <cmath>

TablePictureView::TablePictureView(QWidget* parent) : JuxImageView(parent)
{
    // Fitted here, with this view's margin, not the one every image view takes on its first show.
    setAutoFitOnFirstShow(false);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
}

double TablePictureView::fitMargin() const
{
    // 10 on each side, less in a view too short for it to leave the picture any room.
    const QSize view = viewport() ? viewport()->size() : QSize();
    return qMin(qMax(10 * pixelRatio(), 1.0), qMin(view.width(), view.height()) / 8.0);
}

double TablePictureView::fittingScale() const
{
    QGraphicsItem* item = currentViewItem();
    if (!item || !viewport()) {
        return -1;
    }
    const QRectF picture = item->sceneBoundingRect();
    const double margin = fitMargin();
    const double width = viewport()->width() - 2 * margin;
    const double height = viewport()->height() - 2 * margin;
    if (picture.isEmpty() || width <= 0 || height <= 0) {
        return -1;
    }
    const double scale = qMin(width / picture.width(), height / picture.height());
    return qMin(maximumScale(), qMax(minimumScaleForCurrentItem(), scale));
}

void TablePictureView::fitPicture()
{
    // Fitting may show or hide a scroll bar, which resizes the viewport once more on the way.
    if (mRefitting) {
        return;
    }
    mRefitting = true;
    fitItemInView(currentViewItem(), false, fitMargin());
    mRefitting = false;
}

void TablePictureView::onViewTransformChanged()
{
    JuxImageView::onViewTransformChanged();
    const double fitting = fittingScale();
    if (fitting > 0) {
        mFitted = std::abs(currentScale() - fitting) <= 1e-6 * fitting;
    }
}

void TablePictureView::onViewportGeometryChanged()
{
    JuxImageView::onViewportGeometryChanged();
    if (mFitted) {
        fitPicture();
    }
}

void TablePictureView::showEvent(QShowEvent* event)
{
    JuxImageView::showEvent(event);
    if (mFitted) {
        fitPicture();
    }
}

#include "saving/JuxImagePreview.h"

#include "saving/JuxImagePreviewEncodeLoading.h"
#include "saving/JuxImagePreviewImageItem.h"
#include "saving/SaveWindowScale.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

JuxImagePreview::JuxImagePreview(QWidget* parent) : JuxImageView(parent)
{
    const double r = SaveWindowPixelRatio(parent);
    setPixelRatio(r);
    setViewBorderMargin(std::max(1, int(std::lround(r))));
    QGraphicsScene* scene = ensureScene();
    setDotBackgroundZValue(0);
    setDotBackgroundEnabled(true);
    mSourceItem = new JuxImagePreviewSourceImageItem();
    mEncodedItem = new JuxImagePreviewEncodeImageItem();
    mLoading = new JuxImagePreviewEncodeLoading(r);
    mPageGroup = new QGraphicsItemGroup();
    mSourceItem->setZValue(1);
    mEncodedItem->setZValue(1);
    mLoading->setZValue(2);
    mPageGroup->setZValue(1);
    scene->addItem(mSourceItem);
    scene->addItem(mEncodedItem);
    scene->addItem(mLoading);
    scene->addItem(mPageGroup);
    mEncodedItem->hide();
    mPageGroup->hide();
    mLoading->hide();
    centerLoadingItem();
}

QGraphicsItem* JuxImagePreview::itemForMode(int mode) const
{
    return mode == 1 ? static_cast<QGraphicsItem*>(mEncodedItem) : static_cast<QGraphicsItem*>(mSourceItem);
}

void JuxImagePreview::updateItemVisibility()
{
    mSourceItem->setVisible(mMode == 0);
    mEncodedItem->setVisible(mMode == 1);
}

void JuxImagePreview::setSourceImage(const QImage& image)
{
    mSourceItem->setImage(image);
    if (!mPdfMode) {
        updateItemVisibility();
    }
    refreshDotBackground();
    fitInView(true);
}

void JuxImagePreview::setEncodedImage(const QImage& image)
{
    const bool sizeChanged = image.size() != mLastEncodedSize;
    mLastEncodedSize = image.size();
    mEncodedItem->setImage(image);
    if (!mPdfMode) {
        updateItemVisibility();
    }
    refreshDotBackground();
    centerLoadingItem();
    if (mMode == 1 && sizeChanged) {
        fitInView(true);
    }
}

void JuxImagePreview::setPdfPages(bool pdfMode, const QVector<QImage>& pages)
{
    mPdfMode = pdfMode;
    // The place kept in view belongs to what was shown: the pages and the picture lie apart.
    mHasSavedCenter = false;
    if (pdfMode) {
        setDotBackgroundEnabled(false);
        mSourceItem->hide();
        mEncodedItem->hide();
        mPageItems.clear();
        delete mPageGroup;
        mPageGroup = nullptr;
        if (scene()) {
            mPageGroup = new QGraphicsItemGroup();
            mPageGroup->setZValue(1);
            mPageGroup->hide();
            scene()->addItem(mPageGroup);
        }
        if (mPageGroup && !pages.isEmpty()) {
            mPageGroup->setPos(0, 0);
            int widest = 0;
            for (const QImage& page : pages) {
                widest = std::max(widest, page.width());
            }
            const double gap = std::max(24 * pixelRatio(), 8.0);
            double y = 0;
            for (const QImage& page : pages) {
                auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(page));
                item->setTransformationMode(Qt::SmoothTransformation);
                item->setPos((widest - page.width()) / 2.0, y);
                mPageGroup->addToGroup(item);
                mPageItems.append(item);
                y += page.height() + gap;
            }
            mPageGroup->show();
        }
    } else {
        setDotBackgroundEnabled(true);
        if (mPageGroup) {
            mPageGroup->hide();
        }
        updateItemVisibility();
    }
    fitInView(true);
}

void JuxImagePreview::setPreviewMode(int mode)
{
    if (mode == mMode) {
        return;
    }
    QGraphicsItem* from = itemForMode(mMode);
    QGraphicsItem* to = itemForMode(mode);
    const QPointF centre = mapToScene(viewport()->rect().center());
    const QRectF ra = from->sceneBoundingRect();
    const QRectF rb = to->sceneBoundingRect();
    const QTransform kept = transform();
    mMode = mode;
    mHasSavedCenter = false;
    if (mPdfMode) {
        return;
    }
    updateItemVisibility();
    if (ra.isEmpty() || rb.isEmpty()) {
        fitInView(true);
    } else if (std::abs(ra.width() - rb.width()) < 0.1 && std::abs(ra.height() - rb.height()) < 0.1) {
        setTransform(kept);
    } else {
        setTransform(kept);
        centerOn(rb.x() + (centre.x() - ra.x()) / ra.width() * rb.width(),
                 rb.y() + (centre.y() - ra.y()) / ra.height() * rb.height());
    }
    refreshDotBackground();
    centerLoadingItem();
}

QGraphicsItem* JuxImagePreview::currentViewItem() const
{
    if (mPdfMode) {
        return mPageGroup && !mPageItems.isEmpty() ? mPageGroup : nullptr;
    }
    return itemForMode(mMode);
}

double JuxImagePreview::minimumScaleForCurrentItem() const
{
    if (mPdfMode && mPageItems.size() > 1) {
        return 0.01;
    }
    return JuxImageView::minimumScaleForCurrentItem();
}

void JuxImagePreview::onViewTransformChanged()
{
    keepItemInView();
    centerLoadingItem();
}

void JuxImagePreview::onViewportGeometryChanged()
{
    keepItemInView();
    centerLoadingItem();
}

void JuxImagePreview::keepItemInView()
{
    QGraphicsItem* item = currentViewItem();
    if (mGuard || !viewport() || !item) {
        return;
    }
    const QRectF itemRect = item->sceneBoundingRect();
    const QRect v = viewport()->rect();
    if (itemRect.isEmpty() || v.isEmpty()) {
        return;
    }
    const QRectF r = mapFromScene(itemRect).boundingRect();
    const double base = std::lround(50 * pixelRatio());
    const double mx = std::min(base, v.width() / 2.0);
    const double my = std::min(base, v.height() / 2.0);
    if (r.right() >= v.left() + mx && r.left() <= v.right() - mx && r.bottom() >= v.top() + my &&
        r.top() <= v.bottom() - my) {
        mSavedCenter = mapToScene(v.center());
        mHasSavedCenter = true;
    } else if (mHasSavedCenter) {
        mGuard = true;
        centerOn(mSavedCenter);
        mGuard = false;
    }
}

void JuxImagePreview::centerLoadingItem()
{
    if (mLoading && viewport()) {
        mLoading->setPos(mapToScene(viewport()->rect().center()));
    }
}

void JuxImagePreview::showLoading()
{
    if (!mLoading || (mMode != 1 && !mPdfMode)) {
        return;
    }
    centerLoadingItem();
    mLoading->startAnimation();
}

void JuxImagePreview::hideLoading()
{
    if (mLoading) {
        mLoading->stopAnimation();
    }
}

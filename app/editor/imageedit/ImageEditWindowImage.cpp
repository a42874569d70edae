// ImageEditWindow: the image (setting it, rendering it with its annotations, the scene's
// limits) and deleting a strip of it with its steps in the history.
#include "editor/imageedit/ImageEditWindow.h"

#include "base/seams/NotificationSeam.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicImageItem.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditStatusBar.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "saving/PixmapUtils.h"
#include "widget/JuxImageViewDotGridItem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QPointer>

namespace ImageEditWindowParts {
constexpr qint64 kMaxPixels = 200000000;
} // namespace ImageEditWindowParts

// --- the image --------------------------------------------------------------------------------

QRectF ImageEditWindow::imageRect() const
{
    if (mPixmap.isNull()) {
        return {};
    }
    return ImageEditImageOps::logicalImageRect(mPixmap.size(), mPixmap.devicePixelRatio());
}

QImage ImageEditWindow::baseImage() const
{
    if (mPixmap.isNull()) {
        return {};
    }
    QImage image = mPixmap.toImage();
    image.setDevicePixelRatio(mPixmap.devicePixelRatio());
    return image;
}

bool ImageEditWindow::setImage(const QImage& image)
{
    if (image.isNull()) {
        qWarning() << "[ImageEditWindow::setImage] input image is null";
        return false;
    }
    if (qint64(image.width()) * image.height() > ImageEditWindowParts::kMaxPixels) {
        // The window keeps the image, a pixmap and a background copy: beyond this the copies alone
        // could exhaust the memory, and painters cannot address such images anyway.
        qWarning() << "[ImageEditWindow::setImage] image too large:" << image.size();
        NotificationSeam::current().showToast(2, tr("The image is too large to edit"), 3000);
        return false;
    }
    // The pixmap shares the image's pixels (its own painters detach): no copy of what may be
    // hundreds of megabytes. A premultiplied image is what the window renders and cuts itself;
    // looking for alpha in it would only turn it into an opaque copy.
    QImage shared = image;
    const Qt::ImageConversionFlags flags =
        image.format() == QImage::Format_ARGB32_Premultiplied ? Qt::NoOpaqueDetection : Qt::AutoColor;
    QPixmap pixmap = QPixmap::fromImage(std::move(shared), flags);
    if (pixmap.isNull()) {
        qWarning() << "[ImageEditWindow::setImage] convert image to pixmap failed";
        return false;
    }
    pixmap.setDevicePixelRatio(image.devicePixelRatio());
    TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr;
    if (!scene) {
        qWarning() << "[ImageEditWindow::setImage] view or scene is not ready";
        return false;
    }
    if (mImageItem) {
        scene->removeItem(mImageItem);
        delete mImageItem;
        mImageItem = nullptr;
    }
    mPixmap = pixmap;
    mImageItem = new TrigerGraphicImageItem(&mPixmap, scene, 1);
    mImageItem->mSmooth = false;
    mImageItem->setZValue(-1000);
    mImageItem->setAcceptedMouseButtons(Qt::NoButton);
    mImageItem->setAcceptHoverEvents(false);
    // The scene's colour lookups and brushes want the pixels at ratio 1; only another ratio
    // needs a copy of its own.
    QPixmap background = mPixmap;
    background.setDevicePixelRatio(1.0);
    scene->setBackgroundPixmap(background);
    mNeedsFit = true;
    syncSceneRect();
    mStatusBar->setImageSize(mPixmap.size());
    if (isVisible() && mView->viewport()->width() > 0 && mView->viewport()->height() > 0) {
        fitImageInView();
        mNeedsFit = false;
    }
    refreshViewDecorations();
    return true;
}

bool ImageEditWindow::setImageKeepView(const QImage& image)
{
    if (!mView || !mView->viewport()) {
        return setImage(image);
    }
    const double keptScale = mView->currentScale();
    const QPointF keptCentre = mView->mapToScene(mView->viewport()->rect().center());
    if (!setImage(image)) {
        return false;
    }
    const QPointF centre = ImageEditImageOps::clampToImage(imageRect(), keptCentre);
    mView->resetViewTransform(keptScale);
    mScale = mView->currentScale();
    mEditManage->updateItemsViewScale(true);
    centerOnScenePoint(centre);
    refreshViewDecorations();
    return true;
}

QImage ImageEditWindow::renderCurrentImage()
{
    TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr;
    if (scene) {
        if (QGraphicsItem* focus = scene->focusItem()) {
            SceneFocus::dropItem(focus);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const QRectF logical = imageRect();
    const double d = std::max(1.0, mPixmap.devicePixelRatio());
    const QSize pixelSize(qRound(logical.width() * d), qRound(logical.height() * d));
    if (!scene || logical.isEmpty() || pixelSize.width() <= 0 || pixelSize.height() <= 0) {
        return {};
    }
    // The dot pattern lies behind the image and must not show through transparent pixels.
    QGraphicsItem* dots = mView->dotGridItem();
    const bool dotsVisible = dots && dots->isVisible();
    if (dotsVisible) {
        dots->setVisible(false);
    }
    QPixmap rendered = RenderSceneImage(scene, pixelSize, QRectF(QPointF(0, 0), logical.size()), 32);
    if (dotsVisible) {
        dots->setVisible(true);
    }
    if (rendered.isNull()) {
        return {};
    }
    rendered.setDevicePixelRatio(d);
    return ImageEditImageOps::applyImagePixelRatio(rendered.toImage(), d);
}

void ImageEditWindow::syncSceneRect()
{
    const QRectF rect = mPixmap.isNull() ? QRectF(0, 0, width(), height()) : imageRect();
    if (TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr) {
        scene->setProperty("SceneRect", rect);
    }
    if (!mEditManage) {
        return;
    }
    mEditManage->setEditLimitRect(rect);
    const QRectF content = mEditManage->contentLimitRect();
    if (!qFuzzyCompare(content.left() + 1, rect.left() + 1) || !qFuzzyCompare(content.top() + 1, rect.top() + 1) ||
        !qFuzzyCompare(content.right() + 1, rect.right() + 1) ||
        !qFuzzyCompare(content.bottom() + 1, rect.bottom() + 1)) {
        emit mEditManage->sigEditLimitRectAboutToChange();
        mEditManage->setContentLimitRect(rect);
        emit mEditManage->sigEditLimitRectChange();
    }
}

// --- strip deletion ---------------------------------------------------------------------------

bool ImageEditWindow::applyStripDelete(const QRectF& strip)
{
    if (strip.isEmpty()) {
        return false;
    }
    // With nothing drawn over the image the flattened picture is the image itself: rendering
    // the scene would only repaint the same pixels into a new full-size picture.
    const bool flattens = !onlyImagePaints();
    const QImage plain = flattens ? baseImage() : QImage();
    const QImage before = flattens ? renderCurrentImage() : baseImage();
    if (before.isNull()) {
        qWarning() << "[ImageEditWindow::applyStripDelete] render scene failed";
        return false;
    }
    const int mode = mStrip->mode();
    const QImage after = ImageEditImageOps::stripDeleteImage(before, strip, mode);
    if (after.isNull()) {
        qWarning() << "[ImageEditWindow::applyStripDelete] strip delete result is null";
        return false;
    }
    if (!setImageKeepView(after)) {
        qWarning() << "[ImageEditWindow::applyStripDelete] set image failed";
        return false;
    }
    mEditManage->exitEditMode();
    mEditManage->discardAllItems();
    if (flattens) {
        commitFlattenHistory(plain, before);
    }
    commitStripDeleteHistory(before, strip, mode);
    updateActionsBarPosition();
    return true;
}

bool ImageEditWindow::onlyImagePaints() const
{
    TrigerGraphicScene* scene = mView ? mView->annotationScene() : nullptr;
    if (!scene || !mImageItem || mPixmap.isNull() || mPixmap.devicePixelRatio() < 1.0) {
        return false;
    }
    const QRectF image = imageRect();
    const QGraphicsItem* dots = mView->dotGridItem();
    for (const QGraphicsItem* item : scene->items()) {
        if (item == mImageItem || item == dots || !item->isVisible() ||
            item->flags().testFlag(QGraphicsItem::ItemHasNoContents)) {
            continue;
        }
        if (item->sceneBoundingRect().intersects(image)) {
            return false;
        }
    }
    return true;
}

void ImageEditWindow::commitStripDeleteHistory(const QImage& before, const QRectF& strip, int mode)
{
    TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
    if (!unredo || before.isNull()) {
        return;
    }
    const QString id = QStringLiteral("ImageEditWindow.StripDelete.%1").arg(QDateTime::currentMSecsSinceEpoch());
    QPointer<ImageEditWindow> self(this);
    // The record keeps the picture before the cut only: the cut is made again on redo, giving
    // the same pixels, so a second full-size picture is not held for as long as the history.
    unredo->commitCustom(
        id,
        [self, before]() {
            if (self) {
                self->restoreImageFromHistory(before);
            }
        },
        [self, before, strip, mode]() {
            if (self) {
                self->restoreImageFromHistory(ImageEditImageOps::stripDeleteImage(before, strip, mode));
            }
        });
}

void ImageEditWindow::commitFlattenHistory(const QImage& plain, const QImage& flattened)
{
    TrigerEditItemUnredo* unredo = mEditManage ? mEditManage->unredo() : nullptr;
    if (!unredo || plain.isNull() || flattened.isNull()) {
        return;
    }
    // The annotations' own steps go with them: without a step of its own, the picture before the
    // flattening would differ by the way it is reached (undoing this cut, or redoing the last).
    const QString id = QStringLiteral("ImageEditWindow.Flatten.%1").arg(QDateTime::currentMSecsSinceEpoch());
    QPointer<ImageEditWindow> self(this);
    unredo->commitCustom(
        id,
        [self, plain]() {
            if (self) {
                self->restoreImageFromHistory(plain);
            }
        },
        [self, flattened]() {
            if (self) {
                self->restoreImageFromHistory(flattened);
            }
        });
}

void ImageEditWindow::restoreImageFromHistory(const QImage& image)
{
    if (image.isNull()) {
        qWarning() << "[ImageEditWindow::restoreImageFromHistory] image is null";
        return;
    }
    mStrip->exitMode();
    mEditManage->exitEditMode();
    if (setImageKeepView(image)) {
        updateActionsBarPosition();
    } else {
        qWarning() << "[ImageEditWindow::restoreImageFromHistory] set image failed";
    }
}

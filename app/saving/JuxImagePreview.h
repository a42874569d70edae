#pragma once

#include "widget/JuxImageView.h"

#include <QList>
#include <QVector>

class JuxImagePreviewEncodeImageItem;
class JuxImagePreviewEncodeLoading;
class JuxImagePreviewSourceImageItem;
class QGraphicsItemGroup;
class QGraphicsPixmapItem;

// The save window's preview: the source image, the image decoded from the last encoding, or the
// PDF pages one below the other, with a spinner while a job runs.
class JuxImagePreview : public JuxImageView
{
    Q_OBJECT
public:
    explicit JuxImagePreview(QWidget* parent = nullptr);

    void setSourceImage(const QImage& image);
    void setEncodedImage(const QImage& image);
    void setPdfPages(bool pdfMode, const QVector<QImage>& pages);
    // 0 the source, 1 the encoded image.
    void setPreviewMode(int mode);
    int previewMode() const { return mMode; }
    bool isPdfMode() const { return mPdfMode; }
    void showLoading();
    void hideLoading();

    JuxImagePreviewSourceImageItem* sourceItem() const { return mSourceItem; }
    JuxImagePreviewEncodeImageItem* encodedItem() const { return mEncodedItem; }
    JuxImagePreviewEncodeLoading* loadingItem() const { return mLoading; }
    const QList<QGraphicsPixmapItem*>& pageItems() const { return mPageItems; }
    QGraphicsItemGroup* pageGroup() const { return mPageGroup; }

protected:
    QGraphicsItem* currentViewItem() const override;
    double minimumScaleForCurrentItem() const override;
    void onViewTransformChanged() override;
    void onViewportGeometryChanged() override;

private:
    void updateItemVisibility();
    void keepItemInView();
    void centerLoadingItem();
    QGraphicsItem* itemForMode(int mode) const;

    JuxImagePreviewSourceImageItem* mSourceItem = nullptr;
    JuxImagePreviewEncodeImageItem* mEncodedItem = nullptr;
    JuxImagePreviewEncodeLoading* mLoading = nullptr;
    QGraphicsItemGroup* mPageGroup = nullptr;
    QList<QGraphicsPixmapItem*> mPageItems;
    int mMode = 0;
    bool mPdfMode = false;
    bool mGuard = false;
    QPointF mSavedCenter;
    bool mHasSavedCenter = false;
    QSize mLastEncodedSize;
};

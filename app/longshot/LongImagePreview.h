#pragma once

#include "longshot/LongShotDir.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

// What the long-shot window tells the preview with each strip: the capture's logical size, where
// the current capture area begins in the strip, and whether the strip reaches either end.
struct LongImagePreviewState
{
    QSize captureSize;
    int currentOffset = 0;
    bool atStart = true;
    bool atEnd = true;
};

// A click-through strip beside the capture rectangle that shows the part of the growing long
// image around the area being captured: a frame, dark fades and arrows where the image goes on,
// and a green box on the current capture area. Without room beside the rectangle it lies inside,
// along its left (vertical) or top (horizontal) side; X11 cannot keep a window out of grabs, so
// there it is not shown at all (`hiddenInside`).
class LongImagePreview : public QWidget
{
    Q_OBJECT
public:
    LongImagePreview(const QImage& image, LongShotDir direction, QWidget* captureWindow);

    void initGeometry(QRect captureRect);
    void setPreviewImage(const QImage& strip, const LongImagePreviewState& state);
    int visibleImageLength(double imageScale, const QSize& captureSize) const;
    void setCurrentAreaVisible(bool visible);

    bool currentAreaHidden = false;
    bool hiddenInside = false;

    bool isInside() const { return mInside; }
    QRect imageRect() const { return mImageRect; }
    LongImagePreviewState state() const { return mState; }
    double ratio() const { return mRatio; }
    static QSize logicalImageSize(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Side
    {
        After,
        Before,
    };
    bool placeOutside(const QRect& avoid, Side side, QRect* result);
    void placeInside(const QRect& capture, QRect* result);
    QImage fadedImage() const;
    void drawEdgeArrow(QPainter& painter, const QRect& frame, bool startEnd, const QColor& colour) const;
    bool vertical() const { return mDirection == LongShotDir::Vertical; }
    int pad() const { return qRound(4 * mRatio); }
    int maxLen() const { return qMax(1, qRound(200 * mRatio) - 2 * pad()); }

    double mRatio = 1.0;
    LongShotDir mDirection;
    QRect mImageRect;
    QRect mPlacementScreen;
    QImage mPreviewImage;
    QSize mReferenceSize;
    LongImagePreviewState mState;
    bool mCurrentAreaVisible = true;
    double mSourceRatio = 1.0;
    QPointer<QWidget> mOwner;
    bool mImageAtLeft = true;
    bool mImageAtTop = true;
    bool mInside = false;
};

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class PinWindowTransfer;
class RoiRegionSelectItem;

// Thumbnail mode of a pin ("DisplayMode" 1): the pin shows only a region ("ROI") of its
// content, at a scale of its own. Entering and leaving, drawing the region with the mouse,
// moving the content inside it, and the scales each mode comes back with.
class PinThumbnailMode
{
public:
    explicit PinThumbnailMode(PinWindowTransfer& pin) : mPin(pin) {}
    ~PinThumbnailMode();
    PinThumbnailMode(const PinThumbnailMode&) = delete;
    PinThumbnailMode& operator=(const PinThumbnailMode&) = delete;

    // 1 enters around globalPos (INT_MIN: the centre), 0 leaves.
    void setDisplayMode(int mode, QPoint globalPos);
    // The content rectangle the full content would take around the current region.
    void fullContentRectForRoi(QRectF& roiRect, QRectF& contentRect) const;
    // The thumbnail keeps its size and shows more or less content.
    void zoomThumbnailContent(const QPointF& anchor, double newScale);
    void rememberRoiSize(const QSizeF& size) { mRememberedRoiSize = size; }

    // The content follows the pointer inside the thumbnail.
    void beginRoiMove(const QPoint& global);
    void roiMoveTo(const QPoint& global);
    bool isMovingRoi() const { return mMovingRoi; }
    void endRoiMove() { mMovingRoi = false; }

    // A rubber band drawn over the content becomes the region.
    void beginSelect(const QPoint& global);
    bool isSelecting() const { return mSelectingRoi; }
    bool selectRoiMove(const QPoint& global);
    // False when the band was too small: the release is a click then.
    bool selectRoiRelease();
    void cancelSelect() { mSelectingRoi = false; }

    // The remembered sizes and scales travel with the pin's data file.
    void loadState();
    void saveState();

private:
    PinWindowTransfer& mPin;
    bool mStateLoaded = false;
    double mNormalSavedScale = 0;
    double mRoiSavedScale = 0;
    QSizeF mRememberedRoiSize;
    bool mRoiFromSelection = false;
    bool mSelectingRoi = false;
    bool mMovingRoi = false;
    QTransform mRoiMoveInverse;
    QRectF mRoiMoveStart;
    QPoint mRoiPressGlobal;
    QPointF mRoiSelectStart;
    RoiRegionSelectItem* mRoiItem = nullptr;
};

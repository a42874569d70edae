#pragma once

#include "pins/PinWindowBase.h"
#include "pins/RectSelection.h"
#include "utils/JuxGestureWarp.h"

#include <QPointer>
#include <QSet>

#include <QPointF>
#include <QRectF>
#include <QTransform>

// The pin's geometry: the content rectangle is the source rectangle under the stored view
// transform, centred on the stored centre; the window is that rectangle grown by the margin.
// Moves by mouse, wheel zoom, opacity and the close and destroy gestures with their
// confirmations.
class MouseThroughCtrl;
class RoiRegionSelectItem;
class PinTitle;
class ScaleOpacityIndicateItem;

class PinWindowTransfer : public PinWindowBase, public JuxGestureWarp
{
    Q_OBJECT
public:
    explicit PinWindowTransfer(QWidget* parent = nullptr);
    ~PinWindowTransfer() override;

    // New pin of a content size: at pastePos, or centred on the screen under the mouse.
    void initFromContentSize(const QSize& size, const QPoint* pastePos);
    void initFromDataItem(PinDataItem& item) override;

    double scale() const;
    // The wheel zooms no further down than a content side of 32 pixels.
    double minScale() const;
    QTransform viewTransform() const;
    QPointF centerPos() const;
    QRectF contentRect() const;
    QRect geometryRect() const { return contentRect().toRect(); }
    void setCenterPos(const QPointF& center);
    // Zooms keeping the anchor (global logical point) where it is.
    void zoomAt(const QPointF& anchor, double newScale);
    // Moves the pin back onto a screen when none shows its centre.
    void makeSureDisplayed();

    bool confirmClose() override;
    bool confirmDestroy() override;

    // False while the pin is locked against moves (or another mode freezes its geometry).
    bool canTransform();
    bool isLockedAgainst(int flag) const;
    void showLockTip();
    double windowOpacityValue() const;
    void setWindowOpacityValue(double opacity);
    // Back to scale and opacity 1, or to the values before the last reset.
    void toggleResetView(const QPointF& globalPos);
    void showTips(const QString& text) override;
    ScaleOpacityIndicateItem* indicator() const { return mIndicator; }
    PinTitle* title() const { return mTitle; }
    MouseThroughCtrl* mouseThroughCtrl() const { return mMouseThrough; }
    void repositionMouseThroughCtrl();
    void setVisible(bool visible) override;
    void onActivationChanged() override;

    // Thumbnail mode shows only a region ("ROI") of the content, at its own scale.
    bool thumbnailAllowed() const { return mThumbnailAllowed; }
    QRectF roiRect() const;
    // The content rectangle the full content would take around the current region.
    void fullContentRectForRoi(QRectF& roiRect, QRectF& contentRect) const;
    // Scale keeping the rotation and the centre.
    void setScale(double newScale);
    // Thumbnail mode with "Pin.thumbnailZoomMode" 1: the thumbnail keeps its size on the screen
    // and shows more or less content, the content point under the anchor staying there.
    void zoomThumbnailContent(const QPointF& anchor, double newScale);
    // The zoom anchor of a scale mode ("Pin.MouseWheelScaleMode" values) for a cursor position.
    QPointF anchorFor(int mode, const QPointF& cursor) const;

public slots:
    // The script object "pinwindow" and the pin's built-in keys reach these.
    double scaleValue() const { return scale(); }
    // One step on the opacity grid, kept within 0.1 .. 1.
    void addOpacity(double step);
    // Stored as given; hides QWidget's setter so every change is kept with the pin.
    void setWindowOpacity(double level, bool showTooltips);
    void setWindowOpacity(double level) { setWindowOpacity(level, true); }
    void setKeepRatio(bool enable);
    // Turns or mirrors relative to the current transform, keeping the centre.
    void setRotateAngle(int rotateAngle, bool keepCenter);
    void setRotateAngle(int rotateAngle) { setRotateAngle(rotateAngle, false); }
    void setFlip(int xflip, int yflip);
    void resetTransform();
    // Keyboard move: repeats within 100 ms speed up, to at most 30 pixels a step.
    void moveWindowBy(int x, int y);
    // Puts the content's centre at the global point (x, y).
    void moveWindowCenterBy(int x, int y);
    // A wheel step at the cursor, offered to the annotations before the pin.
    void simulateWheel(int delta);
    QRectF getDisplayRoi() const { return roiRect(); }
    // 1 enters thumbnail mode around globalPos (INT_MIN: the centre), 0 leaves it.
    virtual void setDisplayMode(int mode, QPoint globalPos);
    void setDisplayMode(int mode) { setDisplayMode(mode, QPoint(0, 0)); }
    void setDisplayRoiMode(bool enable);
    bool isDisplayRoiMode() const { return displayMode() == 1; }
    bool isLocked() const { return isWinLocked(); }
    void setLocked(bool enable);
    void setLockedDirect(bool enable);
    void setMousePenetration(bool enable) override;
    void enterChangeTitleState();
    void onTitleChangedByUser(const QString& title);

signals:
    void sigOpacityChanged(double opacity);

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool JuxGestureWarpPinchTriggered(QPinchGesture* gesture) override;
    bool JuxGestureWarpTwoPointDoubleTapTriggered(QPointF center) override;
    // The modes that freeze the geometry ("EnterLockMode", editing ...).
    QSet<QString> cursorModes;
    bool mThumbnailAllowed = true;
    void layoutWindow() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The mouse actions of the later layers (marks, copying); true when the code was theirs.
    virtual bool runLayerMouseAction(int code)
    {
        Q_UNUSED(code);
        return false;
    }

private:
    bool runMouseAction(int code);
    // Stores T moved so that the source's bounds start at the origin, then re-lays out.
    void storeAnchoredTransform(QTransform t);
    bool confirmEnding(const QString& question, int mouseBit, int keyBit);

    void ensureTitle();
    QRectF displayedRegion() const;
    QPointF sceneToGlobal(const QPointF& scenePoint) const;
    QPointF globalToScene(const QPointF& global) const;
    bool selectRoiMove(const QPoint& global);
    bool selectRoiRelease();
    // A plain click (no multi-select modifiers) ends the selection unless it dragged this pin.
    void clearSelectionOnRelease(QMouseEvent* event);
    // The cursor over the pin without a button: resize arrows on the border band.
    void updateHoverCursor(const QPoint& global);

    // The content rectangle while a border drag resizes the pin.
    RectSelection mSelection;
    bool mResizing = false;
    QTransform mDragStartTransform;
    bool mDragging = false;
    bool mDragRefused = false;
    bool mLeftMovedSincePress = false;
    int mLastHoverHit = 0;
    QPoint mDragStartGlobal;
    QPointF mDragStartCenter;
    double mSavedOpacity = 1;
    double mSavedScale = 1;
    QPointF mPinchAnchor;
    double mPinchStartScale = 1;
    PinTitle* mTitle = nullptr;
    ScaleOpacityIndicateItem* mIndicator = nullptr;
    MouseThroughCtrl* mMouseThrough = nullptr;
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

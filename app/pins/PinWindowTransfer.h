#pragma once

#include "pins/PinWindowBase.h"
#include "base/RectSelection.h"
#include "utils/JuxGestureWarp.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QTransform>

#include <memory>

class MouseThroughCtrl;
class PinThumbnailMode;
class PinMouseGesture;
class QGraphicsSceneMouseEvent;
class PinTitle;
class ScaleOpacityIndicateItem;
class LoadingLabel;
class QDrag;
class QMimeData;
class QScreen;
class QWindow;

// The pin's geometry: the content rectangle is the source rectangle under the stored view
// transform, centred on the stored centre; the window is that rectangle grown by the margin.
// Zoom, opacity, the screen rules, the close and destroy confirmations; the wheel, the mouse
// and the thumbnail mode are parts of their own.
// The view geometry is defined in PinWindowTransferGeometry.cpp, the screen handling in
// PinWindowTransferScreens.cpp.
class PinWindowTransfer : public PinWindowBase, public JuxGestureWarp
{
    Q_OBJECT
    friend class PinWheelZoom;
    friend class PinThumbnailMode;
    friend class PinMouseGesture;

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
    // Moves the pin back onto a screen when it shows too little of itself; after screen
    // changes and when hidden pins come back.
    void MakeSureDisplayed();
    // Shrinks the pin to at most `ratio` of its screen, keeping it on that screen.
    void autoFitToScreen(double ratio);
    // Follows a change of the pixel ratio where the pin is, without re-laying it out.
    void refreshPixelRatio();
    // The screen the pin is on (see PinScreenRules::pinScreen); null without screens.
    QScreen* pinScreen() const;
    // The ratio of pinScreen().
    double screenPixelRatio() const override;
    double currentPixelRatio() const { return mCurrentPixelRatio; }
    double initialPixelRatio() const { return mInitialPixelRatio; }
    void setDisplayRoiRect(const QRectF& roi);
    // A loading card over the content (a pending translation, a slow decode).
    virtual void showLoading(bool show, const QString& text);
    // A card is up (it hides itself while the pin is too small for it).
    bool isLoadingShown() const;
    // The content as pixels: at source size with rawSize, else as the view shows it.
    virtual QPixmap grabPixmap(bool rawSize);
    // The kind's copy data (null: nothing to copy) plus the pin's "MimeHtml" and "MimeText".
    virtual QMimeData* toMimeData(const QPixmap* exported);
    // The kind's own MIME data for copying, with `exported` (when given) offered as a file;
    // null when the kind has none. The caller owns it.
    virtual QMimeData* getSpecificMimeData(const QPixmap* exported)
    {
        Q_UNUSED(exported);
        return nullptr;
    }

    bool confirmClose() override;
    bool confirmDestroy() override;

    // False while the pin is locked against moves (or another mode freezes its geometry).
    bool canTransform();
    bool isLockedAgainst(int flag) const;
    // Mouse actions a text layer over the picture leaves to the pin: the running gesture's, else
    // the event's, when it is "Ignore OCR adjustment" or "Thumbnail".
    bool isReservedMouseAction(QGraphicsSceneMouseEvent* event) const;
    void showLockTip();
    double windowOpacityValue() const;
    void setWindowOpacityValue(double opacity);
    // Back to scale and opacity 1, or to the values before the last reset.
    void toggleResetView(const QPointF& globalPos);
    void showTips(const QString& text) override;
    void saveData() override;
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
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    // Keeps the pin's physical size when it moves onto a screen of another pixel ratio.
    virtual void updatePixelRatio(double ratio);

private:
    // Set-up shared by new and restored pins once the window exists.
    void initFromProperties();
    void initTransformFromProperties();
    void applyPixelRatio(double ratio);
    // Stores T moved so that the source's bounds start at the origin, then re-lays out.
    void storeAnchoredTransform(QTransform t);
    bool confirmEnding(const QString& question, int mouseBit, int keyBit);

    void ensureTitle();
    QRectF displayedRegion() const;
    QPointF sceneToGlobal(const QPointF& scenePoint) const;
    QPointF globalToScene(const QPointF& global) const;

    // The content rectangle while a border drag resizes the pin.
    RectSelection mSelection;
    double mSavedOpacity = 1;
    double mSavedScale = 1;
    QPointF mPinchAnchor;
    double mPinchStartScale = 1;
    PinTitle* mTitle = nullptr;
    ScaleOpacityIndicateItem* mIndicator = nullptr;
    MouseThroughCtrl* mMouseThrough = nullptr;
    std::unique_ptr<PinThumbnailMode> mThumbnail;
    std::unique_ptr<PinMouseGesture> mGesture;
    LoadingLabel* mLoadingLabel = nullptr;
    double mCurrentPixelRatio = 1;
    double mInitialPixelRatio = 1;
    bool mPixelRatioChangeRunning = false;
    // Counts layouts, so one that another ran inside of stops there.
    quint64 mLayoutCount = 0;
    // A place reported before the window showed was not taken (see moveEvent).
    bool mPlaceToConfirm = false;
    QPointer<QWindow> mWatchedWindow;
};

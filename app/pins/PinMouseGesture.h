#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTransform>

class PinWindowTransfer;
class QDrag;
class QMouseEvent;

// The mouse on a pin: the bound drag actions (move or resize, drag the content out, the
// thumbnail region) and the click actions (close, destroy, thumbnail, reset, menu,
// multi-select), with the hover cursor of the border band.
class PinMouseGesture
{
public:
    explicit PinMouseGesture(PinWindowTransfer& pin) : mPin(pin) {}
    PinMouseGesture(const PinMouseGesture&) = delete;
    PinMouseGesture& operator=(const PinMouseGesture&) = delete;

    // Each is true when the pin used the event; false leaves it to the window's default.
    bool press(QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event);
    bool doubleClick(QMouseEvent* event);

    bool isAdjusting() const { return mDragging; }
    // The code of the running adjustment, 0 when none runs.
    int runningCode() const;
    static bool isAdjustCode(int code);
    // A move or resize in progress goes on from the cursor (after the pin changed its size).
    void restartAt(const QPoint& global);
    // The picture under the pointer of a content drag: at most 256 pixels a side, faded.
    static QPixmap contentDragImage(const QPixmap& content);

private:
    bool runMouseAction(int code);
    // A plain click (no multi-select modifiers) ends the selection unless it dragged this pin.
    void clearSelectionOnRelease(QMouseEvent* event);
    // The cursor over the pin without a button: resize arrows on the border band.
    void updateHoverCursor(const QPoint& global);
    // Carries the content out as data.
    void startContentDrag();

    PinWindowTransfer& mPin;
    bool mResizing = false;
    QTransform mDragStartTransform;
    bool mDragging = false;
    int mAdjustCode = 0;
    bool mDragRefused = false;
    bool mLeftMovedSincePress = false;
    int mLastHoverHit = 0;
    QPoint mDragStartGlobal;
    QPointF mDragStartCenter;
    bool mContentDragPending = false;
    QPoint mContentDragPress;
    QPointer<QDrag> mActiveDrag;
};

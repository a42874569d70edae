#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QPoint>

class QMouseEvent;
class QWidget;

// The press, move and release of a row's drag handle, fed with the row's mouse events: a left
// press on the handle arms it (closed-hand cursor), a move past the start-drag distance starts
// the drag, every move after that is a drag step, and the left release ends it (size-all cursor
// again). The row emits its own signals for the steps.
class JUXWIDGET_EXPORT HandleDragGesture
{
public:
    enum class Step
    {
        None,
        // The drag starts with this move (which is also its first step).
        Started,
        Moved,
    };

    // The handle is a child of the row whose events come in.
    explicit HandleDragGesture(QWidget* handle);

    void press(const QMouseEvent* event);
    Step move(const QMouseEvent* event);
    // True when the release ended a drag.
    bool release(const QMouseEvent* event);
    // Forgets a press or drag without reporting it.
    void abandon();
    bool isDragging() const { return mDragging; }

private:
    QWidget* mHandle;
    // (0, 0): no press.
    QPoint mPressPos;
    bool mDragging = false;
};

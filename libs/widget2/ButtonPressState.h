#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QtCore/qnamespace.h>

class QKeyEvent;
class QMouseEvent;
class QPropertyAnimation;
class QWidget;

namespace JuxWidget2::Internal {

// The hover, focus-ring and press flags of a button-like control and its animated interaction
// progress (0 at rest, 1 hovered, 2 pressed). The control forwards its events here and emits its
// click when an event answers Clicked; events answered Ignored go on to QWidget.
class JUXWIDGET2_EXPORT ButtonPressState
{
public:
    enum Outcome
    {
        Ignored,
        Handled,
        Clicked,
    };

    // The animation writes the button's property "interactionProgress", whose setter calls
    // setProgress and repaints.
    explicit ButtonPressState(QWidget* button);
    ButtonPressState(const ButtonPressState&) = delete;
    ButtonPressState& operator=(const ButtonPressState&) = delete;

    double progress() const { return mProgress; }
    // Clamped to 0..2; true when the stored value changed.
    bool setProgress(double value);
    bool isHovered() const { return mHovered; }
    bool isFocusRingVisible() const { return mFocusRingVisible; }
    bool isPressed() const { return mKeyboardPressed || (mMousePressed && mPointerInside); }
    QPropertyAnimation* animation() const { return mAnimation; }

    Outcome mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    Outcome mouseRelease(QMouseEvent* event);
    Outcome keyPress(QKeyEvent* event);
    Outcome keyRelease(QKeyEvent* event);
    void enter();
    void leave();
    void focusIn(Qt::FocusReason reason);
    void focusOut();
    void enabledChanged();
    void clearPressState();
    void updateInteractionState();

private:
    QWidget* mButton;
    QPropertyAnimation* mAnimation;
    double mProgress = 0.0;
    bool mHovered = false;
    bool mFocusRingVisible = false;
    bool mKeyboardPressed = false;
    bool mMousePressed = false;
    bool mPointerInside = false;
};

// Focus by Tab, Backtab or a shortcut shows the keyboard focus ring; any other reason hides it.
JUXWIDGET2_EXPORT bool showsFocusRing(Qt::FocusReason reason);

} // namespace JuxWidget2::Internal

#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QWidget;

// A see-through window keeps its shadow in its layout's margins. Without a compositing manager
// those pixels show black: the window is then cut to the body inside the margins (outside it the
// window is not on the screen, and presses there reach what lies below) and marked
// "squareWindow", so that its sheets give the body square corners instead of black ones.
// Decided once, when the window is set up.
class JUXWIDGET_EXPORT ShadowMarginCut : public QObject
{
public:
    // Cuts `window` now and whenever it changes size, where no compositing manager runs; true
    // when it does. Call once the window has its layout and before its sheet is applied.
    static bool setUp(QWidget* window);
    static bool isCut(const QWidget* window);
    // Cuts a window set up so again now: for margins changed at the same size.
    static void apply(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShadowMarginCut(QWidget* window);
};

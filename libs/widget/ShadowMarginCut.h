#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>
#include <QRegion>

#include <functional>

class QWidget;

// A see-through window keeps its shadow or glow around its body. Without a compositing manager
// those pixels show black: the window is then cut to its body (outside it the window is not on
// the screen, and presses there reach what lies below) and marked "squareWindow", so that its
// sheets give the body square corners instead of black ones, and an edge of its own. Decided
// once, when the window is set up.
class JUXWIDGET_EXPORT ShadowMarginCut : public QObject
{
    Q_OBJECT
public:
    // The body in the window's own pixels.
    using Body = std::function<QRegion()>;

    // Cuts `window` to the inside of its layout's margins, now and whenever it changes size, where
    // no compositing manager runs; true when it does. Call once the window has its layout and
    // before its sheet is applied.
    static bool setUp(QWidget* window);
    // The same for a body of the caller's; the cut, owned by the window, or null where a
    // compositing manager runs. An empty body leaves the last cut as it was.
    static ShadowMarginCut* setUp(QWidget* window, Body body);
    static bool isCut(const QWidget* window);
    // Cuts a window set up so again now: for margins changed at the same size.
    static void apply(QWidget* window);

    // Cuts again whenever `widget` (inside the window) moves, changes size, shows or hides.
    void watch(QWidget* widget);
    void cut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShadowMarginCut(QWidget* window, Body body);

    QWidget* mWindow;
    Body mBody;
};

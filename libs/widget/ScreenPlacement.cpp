#include "widget/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlacement {

QRect workAreaAt(const QPoint& at, const QWidget* owner)
{
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen && owner) {
        screen = owner->screen();
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

int clampSpan(int start, int size, int low, int high)
{
    if (size < high - low + 1) {
        return qMax(low, qMin(start, high + 1 - size));
    }
    return low;
}

QPoint keptInside(const QRect& wanted, const QRect& area)
{
    if (area.isEmpty()) {
        return wanted.topLeft();
    }
    return QPoint(clampSpan(wanted.x(), wanted.width(), area.left(), area.right()),
                  clampSpan(wanted.y(), wanted.height(), area.top(), area.bottom()));
}

QPoint keptOnScreen(const QRect& wanted, const QPoint& anchor, const QWidget* owner)
{
    return keptInside(wanted, workAreaAt(anchor, owner));
}

} // namespace ScreenPlacement

#include "widget2/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace JuxWidget2::Internal {

QRect availableAreaFor(const QWidget* owner, const QRect& anchor, const QSize& size)
{
    QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect(anchor.topLeft(), size);
}

int clampIntoArea(int start, int size, int low, int high)
{
    if (size < high - low + 1) {
        return qMax(low, qMin(start, high + 1 - size));
    }
    return low;
}

} // namespace JuxWidget2::Internal

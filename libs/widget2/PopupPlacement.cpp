#include "widget2/PopupPlacement.h"

#include "widget/ScreenPlacement.h"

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
    return ScreenPlacement::clampSpan(start, size, low, high);
}

} // namespace JuxWidget2::Internal

#include "widget/WindowSystemPlace.h"

#include "platform/desktop/WindowStateService.h"

#include <QWidget>

void takePlaceFromWindowSystem(QWidget* window)
{
    if (!window || !window->internalWinId()) {
        return;
    }
    const std::optional<QPoint> actual =
        velmo::platform::WindowStateService::instance().screenPosition(window->internalWinId());
    if (actual && *actual != window->geometry().topLeft()) {
        window->move(window->pos() + (*actual - window->geometry().topLeft()));
    }
}

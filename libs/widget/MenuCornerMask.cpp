#include "widget/MenuCornerMask.h"

#include "platform/desktop/WindowStateService.h"

#include <QEvent>
#include <QMenu>
#include <QPainterPath>
#include <QRegion>

MenuCornerMask::MenuCornerMask(QMenu* menu, int radius) : QObject(menu), m_radius(radius)
{
    menu->installEventFilter(this);
}

void MenuCornerMask::install(QMenu* menu, int radius)
{
    new MenuCornerMask(menu, radius);
}

bool MenuCornerMask::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Resize) {
        return false;
    }
    auto* menu = static_cast<QMenu*>(watched);
    if (velmo::platform::WindowStateService::instance().compositorRunning()) {
        menu->clearMask();
        return false;
    }
    QPainterPath outline;
    outline.addRoundedRect(QRectF(menu->rect()), m_radius, m_radius);
    menu->setMask(QRegion(outline.toFillPolygon().toPolygon()));
    return false;
}

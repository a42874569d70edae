#include "pins/PinWindowMenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

QMenu* PinWindowMenu::buildMenu()
{
    auto* menu = new QMenu;
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    addKindMenuItems(menu);
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    QPointer<PinWindowMenu> self(this);
    menu->addAction(tr("Close"), this, [self]() {
        if (self) {
            self->inMouseEvent = true;
            self->closePin();
            if (self) {
                self->inMouseEvent = false;
            }
        }
    });
    menu->addAction(tr("Destory"), this, [self]() {
        if (self) {
            self->inMouseEvent = true;
            self->destoryPin();
            if (self) {
                self->inMouseEvent = false;
            }
        }
    });
    return menu;
}

void PinWindowMenu::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = buildMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

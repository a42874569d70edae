#pragma once

#include "pins/PinWindowMarkEdit.h"

class QMenu;

// The pin's context menu: the kind's own entries on top, then closing and destroying.
class PinWindowMenu : public PinWindowMarkEdit
{
    Q_OBJECT
public:
    using PinWindowMarkEdit::PinWindowMarkEdit;

    // The menu as it would open now (tests read its entries); the caller owns it.
    QMenu* buildMenu();

protected:
    virtual void addKindMenuItems(QMenu* menu) { Q_UNUSED(menu); }
    void contextMenuEvent(QContextMenuEvent* event) override;
};

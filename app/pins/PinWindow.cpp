#include "pins/PinWindow.h"

#include <QDebug>

PinWindow* PinWindow::finishRestore(PinWindow* pin, PinDataItem& item)
{
    if (pin->initError().isEmpty()) {
        return pin;
    }
    qWarning().noquote() << "[PinWindow::finishRestore]" << pin->kindName() << "id=" << item.id()
                         << pin->initError();
    if (pin->initKeepsRecord()) {
        item.setPinOnScreen(false);
        item.saveChanges();
        item.setRestoreKept(true);
    }
    delete pin;
    return nullptr;
}

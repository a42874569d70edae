#include "pins/PinWindowMarkEdit.h"

#include "core/seams/SeamSlot.h"

bool PinWindowMarkEdit::setMarkEnable(bool enable)
{
    if (!enable) {
        return true;
    }
    return seamNotAvailable("PinWindowMarkEdit::setMarkEnable", true);
}

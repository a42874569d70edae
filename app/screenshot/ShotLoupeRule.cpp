#include "screenshot/ShotLoupeRule.h"

bool ShotLoupeRule::visible(const Inputs& in)
{
    if (in.previewing || in.qrPopupVisible) {
        return false;
    }
    if (in.showAuxiliary) {
        return (in.auxiliaryItem & kMagnifierBit) != 0;
    }
    if (in.moving) {
        return in.showMagnifying;
    }
    return in.showMagnifying && in.mouseInSelection && !in.editing;
}

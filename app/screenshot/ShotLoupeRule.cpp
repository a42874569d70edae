#include "screenshot/ShotLoupeRule.h"

bool ShotLoupeRule::visible(const Inputs& in)
{
    if (in.previewing || in.qrPopupVisible) {
        return false;
    }
    // While a tool draws or an annotation is edited, the loupe would sit on the pointer's work,
    // also with the auxiliary lines on (Alt, which annotating uses too, switches them).
    if (in.editing && !in.moving) {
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

#include "editor/BtnActionInfo.h"

int BtnActionInfo::area() const
{
    const int a = flags & kAreaMask;
    return (a == AreaBar || a == AreaPanel || a == AreaHidden) ? a : AreaBar;
}

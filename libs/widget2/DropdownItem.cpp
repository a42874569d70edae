#include "widget2/DropdownItem.h"

namespace JuxWidget2 {

bool DropdownItem::isSelected(int selectMode, quint64 controlValue) const
{
    if (kind != Option) {
        return false;
    }
    if (selectMode == 1) {
        return value != 0 && (controlValue & value) == value;
    }
    return value == controlValue;
}

} // namespace JuxWidget2

#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QString>
#include <QtGlobal>

namespace JuxWidget2 {

// One row of a DropdownSelect. value is the option's value in Single mode, the bits it stands
// for in Multi mode, and the number an action row reports.
struct JUXWIDGET2_EXPORT DropdownItem
{
    enum Kind
    {
        Option = 0,
        Action = 1,
        Separator = 2,
    };

    QString text;
    quint64 value = 0;
    QString description;
    int kind = Option;

    // Only options are selected: in Single mode when their value is the control's value (0 too),
    // in Multi mode when their value is non-zero and all its bits are set in the control's value.
    bool isSelected(int selectMode, quint64 controlValue) const;
};

} // namespace JuxWidget2

#include "pins/groups/PinGroupColors.h"

#include "widget/ColorSelectButton.h"

#include <QCoreApplication>

void PinGroupColors::addPresetColors(ColorSelectButton* button)
{
    button->addPresetColor(QCoreApplication::translate("PinGroupColors", "Red"), QColor(250, 3, 15));
    button->addPresetColor(QCoreApplication::translate("PinGroupColors", "Orange"), QColor(248, 118, 16));
    button->addPresetColor(QCoreApplication::translate("PinGroupColors", "Yellow"), QColor(244, 207, 81));
    button->addPresetColor(QCoreApplication::translate("PinGroupColors", "Green"), QColor(114, 204, 87));
    button->addPresetColor(QCoreApplication::translate("PinGroupColors", "Blue"),
                           QColor(QStringLiteral("#3388ff")));
    button->addPresetColor(QCoreApplication::translate("PinGroupColors", "Purple"), QColor(210, 137, 226));
}

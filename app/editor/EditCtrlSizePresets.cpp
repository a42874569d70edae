#include "editor/EditCtrlSizePresets.h"

#include "base/GlobalSettings.h"

namespace EditCtrl {

PenSizeCtrl::PenSizeCtrl(QWidget* parent) : SizeCtrl(parent)
{
    SizeCtrlParams p;
    p.minimum = 1;
    p.maximum = GlobalSettings::instance().mark.maxPencilWidth;
    p.step = 1;
    p.value = 2;
    p.icon = QChar(0xE631);
    p.title = tr("Pencil");
    p.hint = tr("Can also be adjusted with wheel.");
    init(p);
}

RoundedSizeCtrl::RoundedSizeCtrl(QWidget* parent) : SizeCtrl(parent)
{
    SizeCtrlParams p;
    p.minimum = 0;
    p.maximum = 90;
    p.step = 1;
    p.value = 2;
    p.icon = QChar(0xE640);
    p.title = tr("Rounded");
    init(p);
}

MagnificationSizeCtrl::MagnificationSizeCtrl(QWidget* parent) : SizeCtrl(parent)
{
    SizeCtrlParams p;
    p.minimum = 1;
    p.maximum = 8;
    p.step = 0.1;
    p.value = 2;
    p.icon = QChar(0xE848);
    p.title = tr("Magnification");
    p.decimals = 1;
    p.suffix = QStringLiteral("x");
    init(p);
}

} // namespace EditCtrl

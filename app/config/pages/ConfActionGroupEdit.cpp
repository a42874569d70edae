#include "config/pages/ConfActionGroupEdit.h"

#include "configuration/ConfDialogs.h"
#include "core/seams/LaterServicesSeam.h"

#include <QPushButton>

ConfActionGroupEdit::ConfActionGroupEdit(ZuvConf::ConfItem* item, QWidget* parent, int mode)
    : ZuvConf::ConfDefWidgetButton(item, parent)
    , mMode(mode)
{
    retranslateUi();
    connect(mButton, &QPushButton::clicked, this, &ConfActionGroupEdit::onClicked);
}

ZuvConf::ConfigItemWidget* ConfActionGroupEdit::createFunctionButtons(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfActionGroupEdit(item, parent, 1);
}

ZuvConf::ConfigItemWidget* ConfActionGroupEdit::createMarkButtons(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfActionGroupEdit(item, parent, 0);
}

void ConfActionGroupEdit::retranslateUi()
{
    ZuvConf::ConfDefWidgetButton::retranslateUi();
    mButton->setText(tr("Edit Button"));
}

void ConfActionGroupEdit::onClicked()
{
    LaterServicesSeam& services = LaterServicesSeam::current();
    const bool opened =
        mMode == 1 ? services.editScreenshotFunctionButtons(this) : services.showMarkButtonsConfig(window());
    if (!opened) {
        ZuvConf::ConfDialogs::current().question(this, tr("Edit Button"),
                                                 tr("The tool bar editor is not available in this version."), 1,
                                                 {tr("OK")}, {ZuvConf::ConfDialogs::RolePlain});
    }
}

#include "config/pages/ConfActionGroupEdit.h"

#include "actions/BtnActionInfoWithConf.h"
#include "actions/ScreenShotActBarConf.h"
#include "editor/arrange/BtnEditItemGroupConfigWidget.h"
#include "editor/arrange/EditButtonsDialog.h"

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
    if (mMode == 1) {
        QList<BtnActionInfo*> infos;
        for (BtnActionInfoWithConf* info : GetScreenShotActBarButtons()) {
            infos.append(info);
        }
        EditButtonsDialog dialog(&infos, this);
        dialog.exec();
        return;
    }
    BtnEditItemGroupConfigWidget::open(false, window());
}

#include "config/ConfWidgetClearGlobalMouse.h"

#include "config/SettingsGroups.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "widget/JuxFlowLayout.h"

#include <QCheckBox>
#include <QPushButton>

namespace ZuvConf {

ConfWidgetClearGlobalMouse::ConfWidgetClearGlobalMouse(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
{
    // The button goes under the check box where a longer language makes the row wider than the page.
    auto* layout = new JuxFlowLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mCheck = new QCheckBox(this);
    layout->addWidget(mCheck);
    mBtnClear = new QPushButton(this);
    layout->addWidget(mBtnClear);
    // The check box is the row's label, so the changed mark lands on it.
    mLabel = mCheck;
    retranslateUi();
    loadConf();
    connect(mCheck, &QCheckBox::clicked, this, &ConfWidgetClearGlobalMouse::onCheck);
    connect(mBtnClear, &QPushButton::clicked, this, &ConfWidgetClearGlobalMouse::onClearClicked);
}

ConfigItemWidget* ConfWidgetClearGlobalMouse::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetClearGlobalMouse(item, parent);
}

void ConfWidgetClearGlobalMouse::retranslateUi()
{
    mCheck->setText(QObject::tr(mItem->desc()));
    mBtnClear->setText(tr("Clear All"));
}

void ConfWidgetClearGlobalMouse::loadConf()
{
    mCheck->setChecked(mItem->getValue<bool>());
    refreshLabelState();
}

void ConfWidgetClearGlobalMouse::onCheck(bool check)
{
    if (check != mItem->getValue<bool>()) {
        ConfStorage::instance()->set(mItem->getFullName(), check);
    }
    refreshLabelState();
}

void ConfWidgetClearGlobalMouse::onClearClicked()
{
    ZuvConfManage* manage = ZuvConfManage::instance();
    for (ConfItem* gesture : manage->getConfItemList(mItem->majorName())) {
        if (gesture->type() != ConfValue::TyInt32) {
            continue;
        }
        ConfStorage::instance()->set(gesture->getFullName(), 0);
        if (gesture->widget) {
            gesture->widget->loadConf();
        }
    }
    manage->saveToFile();
    applyGlobalMouseConf();
}

} // namespace ZuvConf

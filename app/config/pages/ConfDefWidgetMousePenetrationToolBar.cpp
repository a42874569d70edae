#include "config/pages/ConfDefWidgetMousePenetrationToolBar.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace ZuvConf {

ConfigItemWidget* ConfDefWidgetMousePenetrationToolBar::create(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetMousePenetrationToolBar(item, parent);
}

ConfDefWidgetMousePenetrationToolBar::ConfDefWidgetMousePenetrationToolBar(ConfItem* item, QWidget* parent)
    : ConfCheckBoxRow(item, parent)
{
    connect(mCheck, &QCheckBox::clicked, this, &ConfDefWidgetMousePenetrationToolBar::onClicked);
    refreshLabelState();
}

void ConfDefWidgetMousePenetrationToolBar::onClicked(bool checked)
{
    if (checked) {
        ConfStorage::instance()->set(mItem->getFullName(), true);
        refreshLabelState();
        return;
    }
    showChecked(true);
    const int answer = ConfDialogs::current().question(
        nullptr, tr("Disable Mouse Penetration Toolbar"),
        tr("After disabling, the toolbar will no longer be shown when mouse penetration is active.\n\nYou "
           "will "
           "not be able to adjust opacity or move the pin window via the toolbar during mouse "
           "penetration.\n\n"
           "Please make sure you have set a shortcut key for \"Open/Close mouse Penetration\".\n\nYou can "
           "set it "
           "in: Settings -> Shortcuts/Actions -> \"Open/Close mouse Penetration\""),
        1, {tr("Cancel"), tr("Disable")}, {ConfDialogs::RolePlain, ConfDialogs::RoleMain});
    if (answer == 1) {
        showChecked(false);
        ConfStorage::instance()->set(mItem->getFullName(), false);
        refreshLabelState();
    }
}

} // namespace ZuvConf

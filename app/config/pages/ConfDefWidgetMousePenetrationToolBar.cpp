#include "config/pages/ConfDefWidgetMousePenetrationToolBar.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace ZuvConf {

ConfigItemWidget* ConfDefWidgetMousePenetrationToolBar::create(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetMousePenetrationToolBar(item, parent);
}

ConfDefWidgetMousePenetrationToolBar::ConfDefWidgetMousePenetrationToolBar(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mCheck(new QCheckBox(this))
{
    mLabel = mCheck;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mCheck);
    connect(mCheck, &QCheckBox::clicked, this, &ConfDefWidgetMousePenetrationToolBar::onClicked);
    retranslateUi();
    loadConf();
}

void ConfDefWidgetMousePenetrationToolBar::retranslateUi()
{
    mCheck->setText(mItem->descText());
}

void ConfDefWidgetMousePenetrationToolBar::loadConf()
{
    {
        const QSignalBlocker block(mCheck);
        mCheck->setChecked(ConfStorage::instance()->get<bool>(mItem->getFullName()));
    }
    refreshLabelState();
}

void ConfDefWidgetMousePenetrationToolBar::onClicked(bool checked)
{
    if (checked) {
        ConfStorage::instance()->set(mItem->getFullName(), true);
        refreshLabelState();
        return;
    }
    {
        const QSignalBlocker block(mCheck);
        mCheck->setChecked(true);
    }
    const auto text = [](const char* source) { return QCoreApplication::translate("Pin", source); };
    const int answer = ConfDialogs::current().question(
        nullptr, text("Disable Mouse Penetration Toolbar"),
        text("After disabling, the toolbar will no longer be shown when mouse penetration is active.\n\nYou will "
             "not be able to adjust opacity or move the pin window via the toolbar during mouse penetration.\n\n"
             "Please make sure you have set a shortcut key for \"Open/Close mouse Penetration\".\n\nYou can set it "
             "in: Settings -> Shortcuts/Actions -> \"Open/Close mouse Penetration\""),
        1, {text("Cancel"), text("Disable")}, {ConfDialogs::RolePlain, ConfDialogs::RoleMain});
    if (answer == 1) {
        {
            const QSignalBlocker block(mCheck);
            mCheck->setChecked(false);
        }
        ConfStorage::instance()->set(mItem->getFullName(), false);
        refreshLabelState();
    }
}

} // namespace ZuvConf

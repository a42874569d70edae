#include "config/pages/ConfCheckBoxRow.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace ZuvConf {

ConfCheckBoxRow::ConfCheckBoxRow(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mCheck(new QCheckBox(this))
    , mLayout(new QHBoxLayout(this))
{
    mLabel = mCheck;
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mLayout->addWidget(mCheck);
    mCheck->setText(mItem->descText());
    showChecked(ConfStorage::instance()->get<bool>(mItem->getFullName()));
}

void ConfCheckBoxRow::retranslateUi()
{
    mCheck->setText(mItem->descText());
}

void ConfCheckBoxRow::showChecked(bool on)
{
    const QSignalBlocker block(mCheck);
    mCheck->setChecked(on);
}

void ConfCheckBoxRow::loadConf()
{
    showChecked(ConfStorage::instance()->get<bool>(mItem->getFullName()));
    refreshLabelState();
}

} // namespace ZuvConf

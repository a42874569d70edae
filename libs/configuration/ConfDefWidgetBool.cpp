#include "configuration/ConfDefWidgetBool.h"

#include "configuration/ConfItem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>

namespace ZuvConf {

namespace {
QString descLiteral(const ConfItem* item)
{
    return item && item->desc() ? QCoreApplication::translate("QObject", item->desc()) : QString();
}
} // namespace

ConfDefWidgetBool::ConfDefWidgetBool(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mCheckBox = new QCheckBox(descLiteral(item), this);
    mLabel = mCheckBox;
    layout->addWidget(mCheckBox);
    connect(mCheckBox, &QAbstractButton::clicked, this, [this](bool checked) { onClicked(checked); });
    mCheckBox->setChecked(item->getValue<bool>());
    refreshLabelState();
}

ConfigItemWidget* ConfDefWidgetBool::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetBool(item, parent);
}

void ConfDefWidgetBool::onClicked(bool checked)
{
    if (checked == mItem->getValue<bool>()) {
        return;
    }
    ConfStorage::instance()->set<bool>(mItem->getFullName(), checked);
    refreshLabelState();
}

QWidget* ConfDefWidgetBool::label()
{
    layout()->removeWidget(mCheckBox);
    return mCheckBox;
}

void ConfDefWidgetBool::loadConf()
{
    mCheckBox->setChecked(mItem->getValue<bool>());
    refreshLabelState();
}

void ConfDefWidgetBool::retranslateUi()
{
    mCheckBox->setText(descLiteral(mItem));
}

} // namespace ZuvConf

#include "config/pages/ConfWidgetColorPalette.h"

#include "config/pages/EditPaletteDialog.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace ZuvConf {

ConfigItemWidget* ConfWidgetColorPalette::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetColorPalette(item, parent);
}

ConfWidgetColorPalette::ConfWidgetColorPalette(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mCheck(new QCheckBox(this))
    , mButton(new QPushButton(this))
{
    mLabel = mCheck;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mCheck);
    layout->addWidget(mButton);
    connect(mCheck, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked != ConfStorage::instance()->get<bool>(mItem->getFullName())) {
            ConfStorage::instance()->set(mItem->getFullName(), checked);
        }
        refreshLabelState();
    });
    connect(mButton, &QPushButton::clicked, this, [] { EditPaletteDialog::showEditor(); });
    retranslateUi();
    loadConf();
}

void ConfWidgetColorPalette::retranslateUi()
{
    mCheck->setText(mItem->descText());
    mButton->setText(QObject::tr("Edit Color Palette"));
}

void ConfWidgetColorPalette::loadConf()
{
    {
        const QSignalBlocker block(mCheck);
        mCheck->setChecked(ConfStorage::instance()->get<bool>(mItem->getFullName()));
    }
    refreshLabelState();
}

} // namespace ZuvConf

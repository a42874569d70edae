#include "config/pages/ConfWidgetColorPalette.h"

#include "config/pages/EditPaletteDialog.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace ZuvConf {

ConfigItemWidget* ConfWidgetColorPalette::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetColorPalette(item, parent);
}

ConfWidgetColorPalette::ConfWidgetColorPalette(ConfItem* item, QWidget* parent)
    : ConfCheckBoxRow(item, parent)
    , mButton(new QPushButton(this))
{
    mLayout->addWidget(mButton);
    connect(mCheck, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked != ConfStorage::instance()->get<bool>(mItem->getFullName())) {
            ConfStorage::instance()->set(mItem->getFullName(), checked);
        }
        refreshLabelState();
    });
    connect(mButton, &QPushButton::clicked, this, [] { EditPaletteDialog::showEditor(); });
    retranslateUi();
    refreshLabelState();
}

void ConfWidgetColorPalette::retranslateUi()
{
    ConfCheckBoxRow::retranslateUi();
    mButton->setText(QObject::tr("Edit Color Palette"));
}

} // namespace ZuvConf

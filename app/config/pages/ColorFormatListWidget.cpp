#include "config/pages/ColorFormatListWidget.h"

#include "config/pages/ColorFormatManageDialog.h"
#include "config/pages/SingleWindow.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QHBoxLayout>
#include <QPushButton>

ZuvConf::ConfigItemWidget* ColorFormatListWidget::create(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ColorFormatListWidget(item, parent);
}

ColorFormatListWidget::ColorFormatListWidget(ZuvConf::ConfItem* item, QWidget* parent)
    : ZuvConf::ConfigItemWidget(item, parent)
    , mButton(new QPushButton(tr("Manage Color Formats"), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mButton);
    layout->addStretch(1);
    connect(mButton, &QPushButton::clicked, this, &ColorFormatListWidget::onManageButtonClicked);
}

ColorFormatManageDialog* ColorFormatListWidget::onManageButtonClicked()
{
    if (auto* open = bringBackSingleWindow<ColorFormatManageDialog>()) {
        return open;
    }
    auto* dialog = new ColorFormatManageDialog(ConfStorage::instance()->get<QString>(mItem->getFullName()), this);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        if (result == QDialog::Accepted) {
            const QString text = dialog->resultText();
            if (text != ConfStorage::instance()->get<QString>(mItem->getFullName())) {
                ConfStorage::instance()->set(mItem->getFullName(), text);
            }
            refreshLabelState();
            emit formatsChanged();
        }
        dialog->deleteLater();
    });
    dialog->show();
    return dialog;
}

#include "config/ConfWidgetGlobalMouseIgnoreProcessList.h"

#include "config/IgnoreProgramPicker.h"
#include "config/SettingsGroups.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace ZuvConf {

ConfWidgetGlobalMouseIgnoreProcessList::ConfWidgetGlobalMouseIgnoreProcessList(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mButton = new QPushButton(this);
    mButton->setObjectName(QStringLiteral("AddAction"));
    layout->addWidget(mButton);
    layout->addStretch();
    loadConf();
    connect(mButton, &QPushButton::clicked, this, &ConfWidgetGlobalMouseIgnoreProcessList::onClicked);
}

ConfigItemWidget* ConfWidgetGlobalMouseIgnoreProcessList::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetGlobalMouseIgnoreProcessList(item, parent);
}

void ConfWidgetGlobalMouseIgnoreProcessList::loadConf()
{
    IgnoreProgramPicker::refreshCountButton(mButton, mItem->getValue<QString>());
}

void ConfWidgetGlobalMouseIgnoreProcessList::onClicked()
{
    QPointer<ConfWidgetGlobalMouseIgnoreProcessList> self(this);
    QString chosen;
    const QString refreshed = QCoreApplication::translate("ZuvConf::ConfWidgetActions", "Refresh successful");
    if (!IgnoreProgramPicker::pick(this, mItem->getValue<QString>(), refreshed, &chosen) || !self) {
        return;
    }
    ConfStorage::instance()->set(mItem->getFullName(), chosen);
    loadConf();
    applyGlobalMouseConf();
}

} // namespace ZuvConf

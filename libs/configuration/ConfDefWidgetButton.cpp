#include "configuration/ConfDefWidgetButton.h"

#include "configuration/ConfItem.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ZuvConf {

ConfDefWidgetButton::ConfDefWidgetButton(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    mButton = new QPushButton(this);
    mButton->setProperty("class", QStringLiteral("ColorSelectButton"));
    layout->addWidget(mButton);
}

ConfigItemWidget* ConfDefWidgetButton::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetButton(item, parent);
}

void ConfDefWidgetButton::setColor(const QColor& colour)
{
    if (colour == mItem->getValue<QColor>()) {
        return;
    }
    ConfStorage::instance()->set<QColor>(mItem->getFullName(), colour);
    loadConf();
}

} // namespace ZuvConf

#include "configuration/ConfigItemWidget.h"

#include "configuration/ConfItem.h"

namespace ZuvConf {

ConfigItemWidget::ConfigItemWidget(ConfItem* item, QWidget* parent) : QFrame(parent), mItem(item)
{
    if (mItem) {
        mItem->widget = this;
    }
    setProperty("ConfigItemQFrame", QStringLiteral("1"));
}

ConfigItemWidget::~ConfigItemWidget()
{
    if (mItem && mItem->widget == this) {
        mItem->widget = nullptr;
    }
}

} // namespace ZuvConf

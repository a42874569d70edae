#include "widget2/CommonItem.h"

#include "widget2/Menu.h"

namespace JuxWidget2 {

CommonItem::CommonItem(const Params& params, Menu* menu) : BaseWidget(menu)
{
    Q_UNUSED(params)
}

CommonItem::~CommonItem() = default;

} // namespace JuxWidget2

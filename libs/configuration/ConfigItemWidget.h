#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QFrame>

namespace ZuvConf {

class ConfItem;

// Base of every editor row of the settings window: bound to one item, which points back at the
// row while it exists. Rows show the stored value in loadConf().
class JUXCONFIGURATION_EXPORT ConfigItemWidget : public QFrame
{
public:
    ConfigItemWidget(ConfItem* item, QWidget* parent);
    ~ConfigItemWidget() override;

    ConfItem* item() const { return mItem; }

    // Shows the item's stored value without writing it back.
    virtual void loadConf() = 0;

protected:
    ConfItem* mItem = nullptr;
};

} // namespace ZuvConf

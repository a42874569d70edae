#pragma once

#include "widget2/BaseWidget.h"

#include <QVariant>

namespace JuxWidget2 {

class Menu;

// The skeleton of one entry of a Menu: it declares its signals, nothing emits them yet.
class JUXWIDGET2_EXPORT CommonItem : public BaseWidget
{
    Q_OBJECT
public:
    // The parameters of an entry; nothing reads them yet.
    struct Params
    {
    };

    // The menu becomes the item's parent.
    CommonItem(const Params& params, Menu* menu);
    ~CommonItem() override;

signals:
    void sigTriggered(QVariant userData);
    void sigCheckedChanged(bool checked, QVariant userData);
};

} // namespace JuxWidget2

#pragma once

#include "widget2/BaseWidget.h"

namespace JuxWidget2 {

// The skeleton of a menu of the second control set; it has no behaviour of its own yet.
class JUXWIDGET2_EXPORT Menu : public BaseWidget
{
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);
    ~Menu() override;
};

} // namespace JuxWidget2

#pragma once

#include "widget2/BaseWidget.h"

namespace JuxWidget2 {

// Kept in the library's interface for floating help tips; it has no behaviour of its own yet.
class JUXWIDGET2_EXPORT FloatHelpTips : public BaseWidget
{
    Q_OBJECT
public:
    explicit FloatHelpTips(QWidget* parent = nullptr);
};

} // namespace JuxWidget2

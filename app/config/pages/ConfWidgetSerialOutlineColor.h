#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QColor>

class ColorSelectButton;
class QRadioButton;

namespace ZuvConf {

// An automatic colour or a fixed colour of the user's ("auto" or "color"; anything else counts as
// automatic), the colour kept in the sub-item "color".
class ConfWidgetSerialOutlineColor : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetSerialOutlineColor(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QRadioButton* autoButton() const { return mRadioAuto; }
    QRadioButton* fixedButton() const { return mRadioColor; }
    ColorSelectButton* colorSelect() const { return mBtnColor; }

private:
    void storeMode(const QString& mode);
    void onColorChanged(const QColor& color);
    QString colorKey() const;

    QRadioButton* mRadioAuto;
    QRadioButton* mRadioColor;
    ColorSelectButton* mBtnColor;
};

} // namespace ZuvConf

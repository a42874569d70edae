#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QColor>

class ColorSelectButton;
class QRadioButton;

namespace ZuvConf {

// The "Tray Icon" row: automatic, the program icon, a colour of the user's, or hidden after a
// warning.
class ConfWidgetTrayConfig : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetTrayConfig(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QRadioButton* autoButton() const { return mRadioAuto; }
    QRadioButton* sourceButton() const { return mRadioSrc; }
    QRadioButton* colorButton() const { return mRadioColor; }
    QRadioButton* hideButton() const { return mRadioHide; }
    ColorSelectButton* colorSelect() const { return mBtnColor; }

private slots:
    void onModeButtonClicked();
    void onColorChanged(QColor color);

private:
    QString colorKey() const;

    QRadioButton* mRadioAuto;
    QRadioButton* mRadioSrc;
    QRadioButton* mRadioColor;
    ColorSelectButton* mBtnColor;
    QRadioButton* mRadioHide;
};

} // namespace ZuvConf

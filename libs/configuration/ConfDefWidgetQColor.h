#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QColor>

class ColorSelectButton;
class QPushButton;

namespace ZuvConf {

// A colour button for a colour setting, with a "Restore Default" button shown while the colour
// differs from its default.
class JUXCONFIGURATION_EXPORT ConfDefWidgetQColor : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfDefWidgetQColor(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void loadConf() override;
    void restoreDefault() override;
    void retranslateUi() override;

    ColorSelectButton* colorButton() const { return mColorButton; }
    QPushButton* restoreButton() const { return mRestoreButton; }
    // The colour shown for the no-colour state of a key in a theme mode (0 light, 1 dark).
    static QColor fallbackColor(const QString& key, int themeMode);

private:
    void onColorChanged(const QColor& colour);

    ColorSelectButton* mColorButton;
    QPushButton* mRestoreButton;
};

} // namespace ZuvConf

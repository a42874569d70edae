#pragma once

#include "configuration/ConfigItemWidget.h"

class QCheckBox;
class QMenu;
class QPushButton;

namespace ZuvConf {

// "Enable fallback language" with the fallback language's button; shown, with the separator
// under it, only while the translation mode is "Image to Text".
class ConfWidgetFallbackLanguage : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetFallbackLanguage(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;
    // Follows "System.Translate.TranslationMode".
    void refreshFallbackLanguageVisibility();

    QCheckBox* checkBox() const { return mCheck; }
    QPushButton* languageButton() const { return mButton; }
    // The menu the button opens; the caller owns it.
    QMenu* buildMenu();

private slots:
    void onCheckBoxToggled(bool checked);
    void onLanguageButtonClicked();
    void onTranslateLanguageChanged(const QString& languageCode);

private:
    QString enabledKey() const;
    QString languageKey() const;
    QString currentCode() const;

    QCheckBox* mCheck;
    QPushButton* mButton;
};

} // namespace ZuvConf

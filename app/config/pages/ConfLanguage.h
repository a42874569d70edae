#pragma once

#include "configuration/ConfDefWidgetButton.h"

class QMenu;

// A button naming the stored language; a click opens the language menu. Mode 0 chooses the text
// recognition language, mode 1 the translation target language.
class ConfLanguage : public ZuvConf::ConfDefWidgetButton
{
    Q_OBJECT
public:
    ConfLanguage(ZuvConf::ConfItem* item, QWidget* parent, int mode);
    static ZuvConf::ConfigItemWidget* createOcr(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* createTranslate(ZuvConf::ConfItem* item, QWidget* parent);

    void loadConf() override;
    // The menu the button opens; the caller owns it. Choosing an entry stores its code.
    QMenu* buildMenu();

private:
    void onClicked();
    void storeCode(const QString& code);
    QString displayText(const QString& code) const;

    int mMode;
};

#include "config/pages/ConfLanguage.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "ocr/OcrLanguageMenu.h"
#include "platform/kits/JuxOcrModels.h"
#include "translation/TranslateLanguageMenu.h"
#include "translation/TranslateLanguages.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

ConfLanguage::ConfLanguage(ZuvConf::ConfItem* item, QWidget* parent, int mode)
    : ZuvConf::ConfDefWidgetButton(item, parent)
    , mMode(mode)
{
    connect(mButton, &QPushButton::clicked, this, &ConfLanguage::onClicked);
    loadConf();
}

ZuvConf::ConfigItemWidget* ConfLanguage::createOcr(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfLanguage(item, parent, 0);
}

ZuvConf::ConfigItemWidget* ConfLanguage::createTranslate(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfLanguage(item, parent, 1);
}

QString ConfLanguage::displayText(const QString& code) const
{
    if (mMode == 1) {
        return languageDisplayName(code);
    }
    // The recognition kit names its languages.
    return JuxOcr::getLanguageString(code);
}

void ConfLanguage::loadConf()
{
    mButton->setText(displayText(ConfStorage::instance()->get<QString>(mItem->getFullName())));
    refreshLabelState();
}

void ConfLanguage::storeCode(const QString& code)
{
    if (code != ConfStorage::instance()->get<QString>(mItem->getFullName())) {
        ConfStorage::instance()->set(mItem->getFullName(), code);
    }
    loadConf();
}

QMenu* ConfLanguage::buildMenu()
{
    auto* menu = new QMenu(tr("Language"), this);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    const QString stored = ConfStorage::instance()->get<QString>(mItem->getFullName());
    if (mMode == 1) {
        auto* languages = new TranslateLanguageMenu(stored, menu);
        connect(languages, &TranslateLanguageMenu::sigLanguageChanged, this, &ConfLanguage::storeCode);
        return menu;
    }
    // A language without its model is downloaded first, with its progress and any failure shown.
    auto* languages = new OcrLanguageMenu(stored, menu, this);
    connect(languages, &OcrLanguageMenu::sigLanguageChanged, this,
            [this](const JuxOcr::OcrLanguageInfo& info) { storeCode(info.languageCode); });
    if (languages->actions().isEmpty()) {
        QAction* none = menu->addAction(tr("Text recognition is not set up"));
        none->setEnabled(false);
    }
    return menu;
}

void ConfLanguage::onClicked()
{
    QMenu* menu = buildMenu();
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

#include "ocr/OcrLanguageMenu.h"

#include "ocr/LanguageConfig.h"
#include "ocr/LanguageDownloadDialog.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

OcrLanguageMenu::OcrLanguageMenu(const QString& currentLanguage, QMenu* menu, QWidget* dialogParent)
    : QObject(menu), mDialogParent(dialogParent)
{
    if (!JuxOcr::LanguageConfig::isInitialized()) {
        return;
    }
    QAction* current = nullptr;
    for (const JuxOcr::OcrLanguageInfo& info : JuxOcr::LanguageConfig::instance().languages(false)) {
        QAction* action = menu->addAction(JuxOcr::LanguageConfig::languageName(info.languageCode));
        connect(action, &QAction::triggered, this, &OcrLanguageMenu::onActionTriggered);
        mEntries.append({action, info});
        action->setProperty("LanguageCode", info.languageCode);
        mActions.append(action);
        if (info.languageCode == currentLanguage) {
            current = action;
        }
    }
    setCurrentAction(current);
}

void OcrLanguageMenu::setCurrentAction(QAction* action)
{
    if (!action) {
        return;
    }
    for (QAction* a : mActions) {
        const bool isCurrent = a == action;
        a->setEnabled(!isCurrent);
        a->setCheckable(isCurrent);
        a->setChecked(isCurrent);
    }
}

void OcrLanguageMenu::onActionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    int index = -1;
    for (int i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].first == action) {
            index = i;
        }
    }
    if (index < 0) {
        return;
    }
    // Looked up now: a model installed since the menu was made counts.
    JuxOcr::LanguageConfig& config = JuxOcr::LanguageConfig::instance();
    const QString code = mEntries[index].second.languageCode;
    const JuxOcr::OcrLanguageInfo target = config.languageInfo(JuxOcr::LanguageConfig::resolveCode(code));
    if (target.isAvailable()) {
        setCurrentAction(action);
        emit sigLanguageChanged(code == QLatin1String("follow_software") ? config.languageInfo(code) : target);
        return;
    }
    QPointer<OcrLanguageMenu> self(this);
    QPointer<QAction> chosen(action);
    auto* dialog = new LanguageDownloadDialog(target, mDialogParent);
    const int result = dialog->exec();
    dialog->deleteLater();
    if (!self || result != QDialog::Accepted) {
        return;
    }
    if (chosen) {
        setCurrentAction(chosen);
    }
    emit sigLanguageChanged(target);
}

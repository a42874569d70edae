#include "translation/TranslateLanguageMenu.h"

#include "translation/TranslateLanguages.h"

#include <QAction>
#include <QMenu>

TranslateLanguageMenu::TranslateLanguageMenu(const QString& currentLanguage, QMenu* menu)
    : QObject(menu)
{
    QAction* current = nullptr;
    for (const QString& code : translateLanguageCodes()) {
        QAction* action = menu->addAction(languageDisplayName(code));
        action->setProperty("languageCode", code);
        connect(action, &QAction::triggered, this, &TranslateLanguageMenu::onActionTriggered);
        mActions.append(action);
        if (code == currentLanguage) {
            current = action;
        }
    }
    setCurrentAction(current);
}

void TranslateLanguageMenu::setCurrentAction(QAction* current)
{
    if (current) {
        current->setCheckable(true);
        current->setChecked(true);
        current->setEnabled(false);
    }
    for (QAction* action : qAsConst(mActions)) {
        if (action != current) {
            action->setEnabled(true);
            action->setChecked(false);
            action->setCheckable(false);
        }
    }
}

void TranslateLanguageMenu::onActionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) {
        return;
    }
    setCurrentAction(action);
    emit sigLanguageChanged(action->property("languageCode").toString());
}

#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

// Fills a menu with one entry per offered translation language, the current one checked and
// disabled; lives as long as the menu.
class TranslateLanguageMenu : public QObject
{
    Q_OBJECT
public:
    TranslateLanguageMenu(const QString& currentLanguage, QMenu* menu);

    const QList<QAction*>& actions() const { return mActions; }

signals:
    void sigLanguageChanged(QString languageCode);

private:
    void setCurrentAction(QAction* current);
    void onActionTriggered();

    QList<QAction*> mActions;
};

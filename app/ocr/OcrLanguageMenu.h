#pragma once

#include "base/OcrLanguageInfo.h"

#include <QList>
#include <QObject>
#include <QPair>

class QAction;
class QMenu;
class QWidget;

// Fills a menu with the recognition languages, marks the current one and reports a choice; a
// language without its model is downloaded first, in a progress dialog.
class OcrLanguageMenu : public QObject
{
    Q_OBJECT
public:
    OcrLanguageMenu(const QString& currentLanguage, QMenu* menu, QWidget* dialogParent);

    void setCurrentAction(QAction* action);
    const QList<QAction*>& actions() const { return mActions; }

signals:
    void sigLanguageChanged(JuxOcr::OcrLanguageInfo languageInfo);

private slots:
    void onActionTriggered();

private:
    QWidget* mDialogParent = nullptr;
    QList<QPair<QAction*, JuxOcr::OcrLanguageInfo>> mEntries;
    QList<QAction*> mActions;
};

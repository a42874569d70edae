#pragma once

#include "platform/desktop/QxtGlobalShortcut.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class KeySequenceEdit;
class JuxSplitLine;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class VelmoAction;

// One row of the actions page: title, hotkey editor with the hotkey's state, tray box, edit and
// delete. Not a widget itself: its widgets are children of the page, placed by the page's grid.
// It keeps a copy of the action's record and key, not the action.
class JuxActionsWidget : public QObject
{
    Q_OBJECT
public:
    JuxActionsWidget(QWidget* page, double pixelRatio, VelmoAction* action);
    ~JuxActionsWidget() override;

    QString confKey() const { return mKey; }
    QJsonObject record() const { return mRecord; }
    QLabel* titleLabel() const { return mTitle; }
    KeySequenceEdit* keyEdit() const { return mKeyEdit; }
    QWidget* container() const { return mContainer; }
    JuxSplitLine* separator() const { return mSeparator; }
    QCheckBox* trayBox() const { return mTrayBox; }
    QPushButton* editButton() const { return mBtnEdit; }
    QPushButton* deleteButton() const { return mBtnDelete; }
    QAction* stateAction() const { return mStateAction; }
    int gridRow() const { return mGridRow; }
    void setGridRow(int row) { mGridRow = row; }

    // Editor, then writes on acceptance.
    void edit();
    // Removes the action from the store; the page drops the row on sigDelAction.
    void remove();

signals:
    void sigDelAction();

private:
    void save();
    void showState(QxtGlobalShortcut::ShortcutState state);

    QJsonObject mRecord;
    QString mKey;
    QWidget* mPage = nullptr;
    QWidget* mContainer = nullptr;
    QLabel* mTitle = nullptr;
    QCheckBox* mTrayBox = nullptr;
    QPushButton* mBtnEdit = nullptr;
    QPushButton* mBtnDelete = nullptr;
    KeySequenceEdit* mKeyEdit = nullptr;
    QAction* mStateAction = nullptr;
    JuxSplitLine* mSeparator = nullptr;
    int mGridRow = -1;
    QPointer<QxtGlobalShortcut> mShortcut;
};

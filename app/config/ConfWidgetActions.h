#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QPointer>

#include <QList>
#include <QMetaObject>
#include <QObject>

class JuxActionsWidget;
class QGridLayout;
class QPushButton;
class VelmoAction;

namespace ZuvConf {

// The "Shortcuts/Actions" page: one row per user action (hotkey with its state, tray entry, edit,
// delete) and the bar to add actions, clear all actions or all hotkeys and pick the programs in
// which hotkeys are ignored. The actions belong to VelmoActionManage; the page edits their
// records in its store.
class ConfWidgetActions : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetActions(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void restoreDefault() override;
    void loadConf() override {}

    QList<JuxActionsWidget*> rows() const { return mRows; }
    QGridLayout* grid() const { return mLayout; }
    QWidget* bottomBar() const { return mBottomBar; }
    QPushButton* addButton() const { return mBtnAdd; }
    QPushButton* clearActionsButton() const { return mBtnClearActions; }
    QPushButton* clearShortcutsButton() const { return mBtnClearShortcuts; }
    QPushButton* ignoreListButton() const { return mBtnIgnore; }
    bool isRelayoutPending() const { return mRelayoutPending; }
    // The switches of each row stand on a line of their own below its key.
    bool isNarrow() const { return mNarrow; }

public slots:
    void onAddAction();
    void onClearActions();
    void onClearShortcuts();
    void onIgnoreList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int wideMinimumWidth() const;
    int availableWidth() const;
    void addRow(VelmoAction* action);
    void onRowDeleted(JuxActionsWidget* row);
    void scheduleRelayout();
    void relayout();
    bool confirm(const QString& title, const QString& message);
    void connectManager();
    void refreshIgnoreButton();

    double mRatio = 1.0;
    QList<JuxActionsWidget*> mRows;
    QGridLayout* mLayout = nullptr;
    bool mRelayoutPending = false;
    bool mNarrow = false;
    QPointer<QWidget> mWatchedViewport;
    QWidget* mBottomBar = nullptr;
    QPushButton* mBtnAdd = nullptr;
    QPushButton* mBtnClearActions = nullptr;
    QPushButton* mBtnClearShortcuts = nullptr;
    QPushButton* mBtnIgnore = nullptr;
    QMetaObject::Connection mAddedConnection;
};

} // namespace ZuvConf

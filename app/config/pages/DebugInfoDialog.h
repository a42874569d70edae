#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextBrowser;

// The developer's "Debug Information" window: the screens as the screen manager sees them, the
// running downloads with live progress, and a crash test. At most one exists.
class DebugInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DebugInfoDialog(QWidget* parent);
    ~DebugInfoDialog() override;

    // The open window, or null.
    static DebugInfoDialog* current();

    void refreshDownloadTasks();
    void copyScreenInfo();

    QTableWidget* taskTable() const { return mTable; }
    QPushButton* copyButton() const { return mBtnCopy; }
    QPushButton* crashButton() const { return mBtnCrash; }

private:
    QTabWidget* mTabs;
    QTextBrowser* mTextScreenInfo;
    QPushButton* mBtnCopy;
    QTableWidget* mTable;
    QPushButton* mBtnCrash;
};

// Opens the one window or brings it to the front.
void showDebugInfoDialog();

#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// Creates a user action or edits one: name, script (typed or from a preset) with a test run, the
// programs in which its hotkey is ignored and its tray entry. Works on a copy of the record and
// writes nothing itself; the caller reads record() after exec() returned 1.
class EditActionDialog : public QDialog
{
    Q_OBJECT
public:
    EditActionDialog(const QJsonObject& record, QWidget* parent);

    QJsonObject record() const { return mRecord; }
    QString ignoreProgramList() const { return mIgnoreList; }
    bool isNewAction() const { return mNewAction; }

    QLineEdit* nameEdit() const { return mEdtName; }
    QPlainTextEdit* scriptEdit() const { return mEditScript; }
    QPushButton* presetButton() const { return mBtnPreset; }
    QPushButton* testButton() const { return mBtnTest; }
    QPushButton* ignoreButton() const { return mBtnIgnore; }
    QPushButton* applyButton() const { return mBtnApply; }
    QCheckBox* trayBox() const { return mAddTray; }
    QLabel* systemActionLabel() const { return mLblSysAction; }
    QLabel* docLabel() const { return mLblDoc; }

private slots:
    void onApply();
    void onTestScript();
    void onIgnoreProgramList();

private:
    void buildForm();
    void buildPresetMenu();
    void fillForm();
    void refreshIgnoreButton();
    void showError(const QString& message);

    QJsonObject mRecord;
    QString mIgnoreList;
    bool mNewAction = false;

    QLineEdit* mEdtName = nullptr;
    QPlainTextEdit* mEditScript = nullptr;
    QPushButton* mBtnPreset = nullptr;
    QPushButton* mBtnTest = nullptr;
    QPushButton* mBtnIgnore = nullptr;
    QPushButton* mBtnApply = nullptr;
    QPushButton* mBtnCancel = nullptr;
    QCheckBox* mAddTray = nullptr;
    QLabel* mLblSysAction = nullptr;
    QLabel* mLblDoc = nullptr;
};

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Explains which WeChat option keeps its window out of screenshots; "Continue Screenshots"
// accepts, "Cancel" rejects.
class WechatCaptureTipsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WechatCaptureTipsDialog(QWidget* parent);
    ~WechatCaptureTipsDialog() override;

    bool isDontShowAgainChecked() const;
    QCheckBox* dontShowAgainCheckBox() const { return mDontShowAgain; }
    QPushButton* continueButton() const { return mContinue; }
    QPushButton* cancelButton() const { return mCancel; }

public slots:
    void onCancelClicked();
    void onContinueClicked();

private:
    void setupUi();
    void retranslateUi();

    QLabel* mLabel = nullptr;
    QLabel* mDescription = nullptr;
    QLabel* mImage = nullptr;
    QCheckBox* mDontShowAgain = nullptr;
    QPushButton* mContinue = nullptr;
    QPushButton* mCancel = nullptr;
};

#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ZuvConf {

// The "Translate service" row: the user's own key for a public translation service, stored on
// every edit in its sealed form, with a verification through the translator.
class ConfWidgetTranslateKey : public ConfigItemWidget
{
    Q_OBJECT
public:
    // Shows the tip that only image-to-image translation uses the key; true when "Don't ask
    // again" was ticked. Tests put a scripted answer in place; nullptr restores the box.
    using ScopeTip = std::function<bool(QWidget* parent)>;
    static void setScopeTipForTest(const ScopeTip* tip);

    ConfWidgetTranslateKey(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void loadConf() override;

    QComboBox* serviceBox() const { return mCmbService; }
    QCheckBox* customKeyBox() const { return mChkCustomKey; }
    QLineEdit* idEdit() const { return mEdtId; }
    QLineEdit* keyEdit() const { return mEdtKey; }
    QPushButton* verifyButton() const { return mBtnVerify; }

private slots:
    void saveTranslateKey();
    void onCustomKeyClicked(bool checked);
    void onVerifyClicked();
    void onVerifyFinished(const QString& error);

private:
    void showCustomKeyScopeTip();
    void refreshVerifyEnabled();

    QLabel* mLblService;
    QComboBox* mCmbService;
    QCheckBox* mChkCustomKey;
    QLabel* mLblDoc;
    QLabel* mLblId;
    QLineEdit* mEdtId;
    QLabel* mLblKey;
    QLineEdit* mEdtKey;
    QPushButton* mBtnVerify;
    // Answers of an earlier verification are dropped once a new one starts.
    QPointer<QObject> mVerifyContext;
};

} // namespace ZuvConf

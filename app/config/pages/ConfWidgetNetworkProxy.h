#pragma once

#include "config/NetworkProxyConfig.h"
#include "configuration/ConfigItemWidget.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class NetworkProxyVerifier;

namespace ZuvConf {

// The "Network Proxy" row: system proxy and no proxy are stored at once; a SOCKS5 or HTTP proxy
// only after a check through it has passed, and then exactly the record that was checked.
class ConfWidgetNetworkProxy : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetNetworkProxy(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void loadConf() override;

    // Port text as a number; 0 when it is no number or outside 1-65535.
    NetworkProxyConfig proxyConfigFromForm() const;
    void setProxyFieldsEnabled(bool enabled);

    QComboBox* typeBox() const { return mCmbType; }
    QLineEdit* hostEdit() const { return mEdtHost; }
    QLineEdit* portEdit() const { return mEdtPort; }
    QPushButton* verifyButton() const { return mBtnVerify; }
    QLabel* hintLabel() const { return mLblVerify; }

private slots:
    void onProxyTypeChanged(int index);
    void onVerifyClicked();
    void onVerified(bool success, const QString& error);
    void onFormEdited();

private:
    static bool sameRecord(const NetworkProxyConfig& a, const NetworkProxyConfig& b);
    void store(const NetworkProxyConfig& config);

    QLabel* mLblType;
    QComboBox* mCmbType;
    QLabel* mLblHost;
    QLineEdit* mEdtHost;
    QLabel* mLblPort;
    QLineEdit* mEdtPort;
    QPushButton* mBtnVerify;
    QLabel* mLblUsername;
    QLineEdit* mEdtUsername;
    QLabel* mLblPassword;
    QLineEdit* mEdtPassword;
    QLabel* mLblVerify;
    QPointer<NetworkProxyVerifier> mVerifier;
    // What the running check is about; an edit made meanwhile is not what passed.
    NetworkProxyConfig mChecking;
    bool mCheckRunning = false;
    bool mSignalsConnected = false;
};

} // namespace ZuvConf

#pragma once

#include <QWidget>

class QLabel;
class QLayout;
class QPushButton;

namespace JuxAuth {

class BindButton;
class JuxAuthWidget;

// The signed-in user's account page: profile, bindings, password reset, signed-in devices,
// sign-out and account deletion. It keeps no account data: it redraws from the session's profile.
class UserPageWidgetGlobal : public QWidget
{
    Q_OBJECT
public:
    explicit UserPageWidgetGlobal(JuxAuthWidget* parent);
    ~UserPageWidgetGlobal() override;

private:
    void applyStyleSheet();
    void fitToPixelRatio();
    void buildUi();
    QWidget* buildAccountFrame();
    QWidget* buildManageFrame();
    void updateUserInfo();
    void resetRefreshButton();
    void onHideInfoToggled(bool checked);
    void onRefreshClicked();
    void onFetchFailed(const QString& error);
    void onDeleteClicked();
    void onResetPasswordClicked();

    bool m_hidePersonalInfo = false;
    bool m_refreshing = false;
    QLabel* m_lblAvatar = nullptr;
    QLayout* m_accountLayout = nullptr;
    QLabel* m_lblAccountTitle = nullptr;
    QLabel* m_lblAccountID = nullptr;
    QPushButton* m_btnHideInfo = nullptr;
    QPushButton* m_btnRefreshInfo = nullptr;
    QWidget* m_widPhoneBind = nullptr;
    QWidget* m_widWechatBind = nullptr;
    BindButton* m_btnBindPhone = nullptr;
    BindButton* m_btnBindEmail = nullptr;
    BindButton* m_btnBindWechat = nullptr;
};

} // namespace JuxAuth

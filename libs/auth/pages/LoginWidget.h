#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace JuxAuth {

// The sign-in state machine: one page at a time (code or password sign-in, social sign-in,
// password reset, account creation), each successful sign-in handed to the session service, and
// the link that switches between the China-mainland and the international service.
class JUXAUTH_EXPORT LoginWidget : public QWidget
{
    Q_OBJECT
public:
    enum LoginState
    {
        SignIn = 0,
        SignInWith = 1,
        ResetPassword = 2,
        CreateAccount = 3,
    };

    // What a reset or creation page calls when it is done: back to the sign-in page (also after
    // a reset), or a sign-in reply to complete (after an account creation).
    struct PageHooks
    {
        std::function<void()> backToSignIn;
        std::function<void(const QJsonObject& loginInfo)> signedIn;
    };
    // Makes the page of the reset or creation state under the given parent and connects its
    // signals to the hooks. The pages register themselves; without one the state is not entered.
    using PageFactory = std::function<QWidget*(QWidget* parent, const PageHooks& hooks)>;
    static void setPageFactory(LoginState state, PageFactory factory);

    explicit LoginWidget(QWidget* parent = nullptr);

    LoginState loginState() const { return m_loginState; }
    QWidget* currentPage() const { return m_mainWidget; }
    QLabel* regionLabel() const { return m_lblRegion; }

private:
    void setLoginState(LoginState state);
    void setMainWidget(QWidget* page);
    void completeLogin(const QJsonObject& loginInfo);
    void updateQSS();
    void updateRegionLabel();
    void onRegionLinkActivated();
    QWidget* createFactoryPage(LoginState state);

    QVBoxLayout* m_layout = nullptr;
    QLabel* m_lblRegion = nullptr;
    QPointer<QWidget> m_mainWidget;
    LoginState m_loginState = SignIn;
    QString m_signInWithType;
};

} // namespace JuxAuth

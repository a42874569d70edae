#include "auth/pages/StandardSignInPages.h"

#include "auth/pages/CreateAccountWidget.h"
#include "auth/pages/LoginBindPhoneWidget.h"
#include "auth/pages/LoginWidget.h"
#include "auth/pages/ResetPasswordWidget.h"

namespace JuxAuth {

void registerStandardSignInPages()
{
    LoginWidget::setPageFactory(LoginWidget::ResetPassword, [](QWidget* parent, const LoginWidget::PageHooks& hooks) {
        auto* page = new ResetPasswordWidget(parent);
        QObject::connect(page, &ResetPasswordWidget::sigBackToSignIn, page, hooks.backToSignIn);
        // A new password is not a session: the user signs in with it.
        QObject::connect(page, &ResetPasswordWidget::sigResetPasswordSuccess, page, hooks.backToSignIn);
        return page;
    });
    LoginWidget::setPageFactory(LoginWidget::CreateAccount, [](QWidget* parent, const LoginWidget::PageHooks& hooks) {
        auto* page = new CreateAccountWidget(parent);
        QObject::connect(page, &CreateAccountWidget::sigBackToSignIn, page, hooks.backToSignIn);
        QObject::connect(page, &CreateAccountWidget::sigCreateAccountSuccess, page, hooks.signedIn);
        return page;
    });
    CreateAccountWidget::setBindPhoneStepFactory([](QWidget* parent) { return new LoginBindPhoneWidget(parent); });
}

} // namespace JuxAuth

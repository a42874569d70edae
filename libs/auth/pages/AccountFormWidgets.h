#pragma once

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class QVBoxLayout;
class QWidget;

namespace JuxAuth {

// The texts in which the account creation and password reset forms differ.
struct AccountFormTexts
{
    const char* context = nullptr; // translation context of the page
    QString title;
    QString codeLabelName;
    QString codeLabel;
    QString confirmLabel;
    QString buttonName;
    QString buttonText;
    QString lineName;
    QString backQuestion;
};

// The widget tree shared by the account creation and password reset pages: account, code,
// password and confirmation fields with their error lines, the page's error line, the main
// button, the agreement and the way back to sign-in. The page owns every widget.
class AccountFormWidgets
{
public:
    void build(QWidget* page, const AccountFormTexts& texts);

    // The send-code label as a link, or greyed with `text`.
    void setSendCodeLink();
    void setSendCodeGrey(const QString& text);
    bool sendCodeIsLink() const { return m_sendCodeLink; }
    // Empty text hides the page's error line.
    void showError(const QString& text);
    static void showFieldError(QLabel* label, const QString& text);
    QString translate(const char* text) const;

    // What the two pages do alike when a field changes (before their own state update) and when
    // a field loses the focus (these only ever show a line, never hide one).
    void codeChanged();
    void passwordChanged(const QString& text);
    void confirmationChanged();
    void checkAccountField();
    void checkCodeField();
    void checkPasswordField();
    void checkConfirmationField();

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* title = nullptr;
    QWidget* widAccountInputs = nullptr;
    QLabel* lblAccount = nullptr;
    QLineEdit* edtAccount = nullptr;
    QLabel* lblAccountError = nullptr;
    QLabel* lblCode = nullptr;
    QLineEdit* edtVerificationCode = nullptr;
    QRegularExpressionValidator* codeValidator = nullptr;
    QLabel* lblSendCode = nullptr;
    QLabel* lblCodeError = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* edtPassword = nullptr;
    QLabel* lblPasswordError = nullptr;
    QLabel* lblConfirmPassword = nullptr;
    QLineEdit* edtConfirmPassword = nullptr;
    QLabel* lblConfirmPasswordError = nullptr;
    QLabel* lblErrorLabel = nullptr;
    QPushButton* mainButton = nullptr;
    QFrame* line = nullptr;
    QLabel* lblAgree = nullptr;
    QLabel* lblBackToSignIn = nullptr;

private:
    const char* m_context = nullptr;
    bool m_sendCodeLink = false;
};

} // namespace JuxAuth

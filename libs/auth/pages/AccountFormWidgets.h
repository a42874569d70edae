#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>

class QFrame;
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

// Connects the fields and the send-code link of a form to the page's slots of the same names.
template <typename Page>
void connectFormFields(Page* page, const AccountFormWidgets& ui)
{
    QObject::connect(ui.lblBackToSignIn, &QLabel::linkActivated, page, [page] { emit page->sigBackToSignIn(); });
    QObject::connect(ui.edtAccount, &QLineEdit::textChanged, page, &Page::onAccountInputChanged);
    QObject::connect(ui.edtPassword, &QLineEdit::textChanged, page, &Page::onPasswordInputChanged);
    QObject::connect(ui.edtConfirmPassword, &QLineEdit::textChanged, page, &Page::onConfirmPasswordInputChanged);
    QObject::connect(ui.edtVerificationCode, &QLineEdit::textChanged, page, &Page::onCodeInputChanged);
    QObject::connect(ui.edtAccount, &QLineEdit::editingFinished, page, &Page::onAccountFocusLost);
    QObject::connect(ui.edtPassword, &QLineEdit::editingFinished, page, &Page::onPasswordFocusLost);
    QObject::connect(ui.edtConfirmPassword, &QLineEdit::editingFinished, page, &Page::onConfirmPasswordFocusLost);
    QObject::connect(ui.edtVerificationCode, &QLineEdit::editingFinished, page, &Page::onCodeFocusLost);
    QObject::connect(ui.lblSendCode, &QLabel::linkActivated, page, &Page::onSendCodeClicked);
}

} // namespace JuxAuth

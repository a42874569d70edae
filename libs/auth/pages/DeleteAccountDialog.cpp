#include "auth/pages/DeleteAccountDialog.h"

#include "auth/pages/AuthStyleSheet.h"
#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/DeleteAccountConfirmWidget.h"
#include "auth/pages/DeleteAccountVerifyWidget.h"
#include "style/PixelRatio.h"
#include "widget/DialogBodyScrollArea.h"

#include <QStackedWidget>
#include <QVBoxLayout>

DeleteAccountDialog::DeleteAccountDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DeleteAccountDialog"));
    resize(480, 400);
    setFixedWidth(int(500 * getPixelRatio(this)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    JuxAuth::applyAuthStyleSheets(this, {QStringLiteral("LoginWidget.qss")}, true);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_body = new DialogBodyScrollArea(this);
    m_body->setBody(m_stack);
    layout->addWidget(m_body);
    layout->addStretch();
    setWindowTitle(tr("Permanently Delete Account"));

    m_verifyPage = new DeleteAccountVerifyWidget(m_stack);
    m_confirmPage = new DeleteAccountConfirmWidget(m_stack);
    m_stack->addWidget(m_verifyPage);
    m_stack->addWidget(m_confirmPage);
    connect(m_verifyPage, &DeleteAccountVerifyWidget::verificationCompleted, this,
            &DeleteAccountDialog::onVerificationCompleted);
    connect(m_verifyPage, &DeleteAccountVerifyWidget::verificationFailed, this,
            &DeleteAccountDialog::onVerificationFailed);
    connect(m_confirmPage, &DeleteAccountConfirmWidget::deletionCompleted, this,
            &DeleteAccountDialog::onDeletionCompleted);
    connect(m_confirmPage, &DeleteAccountConfirmWidget::deletionFailed, this, &DeleteAccountDialog::onDeletionFailed);
    m_stack->setCurrentIndex(0);
    // The verify page grows when its line under the code changes; the window follows.
    m_body->setFitsWindow(true);
}

DeleteAccountDialog::~DeleteAccountDialog() = default;

void DeleteAccountDialog::onVerificationCompleted(QString sessionId)
{
    m_sessionId = sessionId;
    m_confirmPage->setSessionId(sessionId);
    m_stack->setCurrentIndex(1);
    fitToScreen();
}

void DeleteAccountDialog::onVerificationFailed(QString error)
{
    JuxAuth::showPlainMessageBox(nullptr, tr("Verification Failed"), error);
}

void DeleteAccountDialog::onDeletionCompleted()
{
    accept();
}

void DeleteAccountDialog::onDeletionFailed(QString)
{
    // The confirm page shows the text and lets the user press the button again.
}

void DeleteAccountDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToScreen();
}

void DeleteAccountDialog::fitToScreen()
{
    m_body->fitWindowToScreen();
}

#include "auth/pages/UnbindDialogBase.h"

#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"
#include "auth/session/SessionReplies.h"

#include <QDebug>
#include <QLabel>
#include <QStackedWidget>

UnbindDialogBase::UnbindDialogBase(QWidget* parent, const UnbindTexts& unbindTexts) : QDialog(parent), texts(unbindTexts)
{
    stack = JuxAuth::setUpBindDialogFrame(this, true);
    verifyPage = new VerifyOldPhoneWidget(stack);
    verifyPage->titleLabel()->setText(tr("Verify Phone Number"));
    verifyPage->setVerifyFor(texts.verifyFor);
    statusPage = new BindStatusWidget(stack);
    stack->addWidget(verifyPage);
    stack->addWidget(statusPage);
    stack->setCurrentIndex(0);
    connect(statusPage, &BindStatusWidget::closeRequested, this, &QDialog::accept);
}

UnbindDialogBase::~UnbindDialogBase() = default;

void UnbindDialogBase::startUnbind(const QString& sessionId)
{
    verifySession = sessionId;
    statusPage->setStatus(BindStatusWidget::Processing, texts.busy);
    stack->setCurrentIndex(1);
    JuxAuth::FinalRequest request;
    request.endpoint = texts.endpoint;
    request.body = QJsonObject{{QStringLiteral("verifySession"), verifySession}};
    request.success = texts.success;
    request.failure = texts.failure;
    if (!texts.refusalLog.isEmpty()) {
        const QString line = texts.refusalLog;
        request.onRefused = [line](const QJsonObject& reply) {
            qWarning().noquote() << line << JuxAuth::replyShapeForLog(reply);
        };
    }
    request.onSucceeded = [this] { adjustSize(); };
    JuxAuth::sendFinalRequest(this, statusPage, request);
}

void UnbindDialogBase::showVerifyError(const QString& error)
{
    JuxAuth::showBindErrorBox(error);
}

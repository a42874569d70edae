#include "auth/pages/BindDialogFrame.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/AuthStyleSheet.h"
#include "auth/pages/BindStatusWidget.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxMsgBox.h"
#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace JuxAuth {

QString bindDialogStyleSheetPath()
{
    return authStyleSheetPath(QStringLiteral("LoginWidget.qss"));
}

QStackedWidget* setUpBindDialogFrame(QDialog* dialog, bool tight)
{
    dialog->setObjectName(QString::fromLatin1(dialog->metaObject()->className()));
    auto* layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    if (tight) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* stack = new QStackedWidget(dialog);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(stack);
    dialog->setFixedWidth(int(getPixelRatio(dialog) * 400.0));
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    applyAuthStyleSheets(dialog, {QStringLiteral("LoginWidget.qss")}, true);
    return stack;
}

void showPlainMessageBox(QWidget* parent, const QString& title, const QString& message)
{
    JuxMsgBox box(parent);
    box.setTitle(title);
    // Texts from the service: markup in them stays visible text, never a link.
    box.messageLabel()->setTextFormat(Qt::PlainText);
    box.setMessage(message);
    box.setButton(JuxMsgBox::ButtonConfirm, QCoreApplication::translate("BindDialog", "OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}

void showBindErrorBox(const QString& message)
{
    showPlainMessageBox(nullptr, QCoreApplication::translate("BindDialog", "Error"), message);
}

void sendFinalRequest(QDialog* dialog, BindStatusWidget* statusPage, const FinalRequest& request)
{
    JuxNetworkReply* reply = postAccountRequest(request.endpoint, request.body, dialog);
    QObject::connect(reply, &JuxNetworkReply::replyFinished, dialog, [statusPage, request](const QByteArray& body) {
        const QJsonObject object = replyObject(body);
        int state = 0;
        if (replyState(object, &state) && state == 2) {
            statusPage->setStatus(BindStatusWidget::Succeeded, request.success);
            if (request.onSucceeded) {
                request.onSucceeded();
            }
            return;
        }
        if (request.onRefused) {
            request.onRefused(object);
        }
        statusPage->setStatus(BindStatusWidget::Failed, request.failure);
    });
    QObject::connect(reply, &JuxNetworkReply::replyError, dialog, [statusPage](const QString& message) {
        statusPage->setStatus(BindStatusWidget::Failed, message);
    });
}

} // namespace JuxAuth

#include "auth/pages/DeleteAccountConfirmWidget.h"

#include "auth/JuxAuthLogSafe.h"
#include "auth/pages/AccountRequest.h"
#include "network/JuxNetworkReply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeleteAccountConfirmWidget::DeleteAccountConfirmWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeleteAccountConfirmWidget"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Delete this account?"), this);
    title->setObjectName(QStringLiteral("delAccountTitle"));
    title->setWordWrap(true);
    title->setProperty("DeleteAccountTips", "1");
    layout->addWidget(title);
    auto* message = new QLabel(deletionWarning(), this);
    message->setObjectName(QStringLiteral("delAccountMessage"));
    message->setWordWrap(true);
    layout->addWidget(message);
    m_deleteButton = new QPushButton(tr("Confirm Account Deletion"), this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setProperty("DeleteAccountButton", "1");
    layout->addWidget(m_deleteButton);
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setWordWrap(true);
    // The service's text, shown as it came.
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setProperty("InputErrorTips", "1");
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);
    layout->addStretch();
    connect(m_deleteButton, &QPushButton::clicked, this, &DeleteAccountConfirmWidget::onDeleteButtonClicked);
}

DeleteAccountConfirmWidget::~DeleteAccountConfirmWidget() = default;

QString DeleteAccountConfirmWidget::deletionWarning()
{
    return tr("Account deletion is permanent and irreversible. Once the account is deleted, all related "
              "information is removed completely and cannot be restored, including the configuration you "
              "uploaded.");
}

void DeleteAccountConfirmWidget::setSessionId(const QString& sessionId)
{
    m_sessionId = sessionId;
}

bool DeleteAccountConfirmWidget::deletionConfirmed(const QByteArray& body, QString* failure)
{
    *failure = tr("Failed to delete account");
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        return false;
    }
    const QJsonObject reply = document.object();
    int state = 0;
    if (JuxAuth::replyState(reply, &state) && state == 2) {
        return true;
    }
    QString text;
    if (JuxAuth::replyText(reply, QStringLiteral("message"), &text) ||
        JuxAuth::replyText(reply, QStringLiteral("error"), &text)) {
        *failure = text;
    }
    return !reply.contains(QStringLiteral("message")) && !reply.contains(QStringLiteral("error")) &&
           !reply.contains(QStringLiteral("state"));
}

void DeleteAccountConfirmWidget::onDeleteButtonClicked()
{
    if (m_sessionId.isEmpty()) {
        m_errorLabel->setText(tr("Verification session expired. Please restart the process."));
        m_errorLabel->show();
        return;
    }
    m_errorLabel->clear();
    m_errorLabel->hide();
    m_deleteButton->setEnabled(false);
    m_deleteButton->setText(tr("Deleting..."));
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(
        QStringLiteral("DestroyAccount"), QJsonObject{{QStringLiteral("verifySession"), m_sessionId}}, this);
    if (!reply) {
        fail(tr("Failed to delete account"));
        return;
    }
    connect(reply, &JuxNetworkReply::replyFinished, this, [this](const QByteArray& body) {
        QString failure;
        if (deletionConfirmed(body, &failure)) {
            qInfo() << "[DeleteAccountConfirmWidget::onDeleteButtonClicked] Deletion confirmed";
            emit deletionCompleted();
            return;
        }
        qWarning().noquote() << "[DeleteAccountConfirmWidget::onDeleteButtonClicked] Deletion refused:"
                             << JuxAuth::redactTextForLog(failure);
        fail(failure);
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& error) {
        qWarning().noquote() << "[DeleteAccountConfirmWidget::onDeleteButtonClicked] Deletion request failed:"
                             << JuxAuth::redactTextForLog(error);
        fail(error);
    });
}

void DeleteAccountConfirmWidget::fail(const QString& text)
{
    m_deleteButton->setEnabled(true);
    m_deleteButton->setText(tr("Confirm Account Deletion"));
    m_errorLabel->setText(text);
    m_errorLabel->show();
    emit deletionFailed(text);
}

#include "auth/pages/DeviceItem.h"

#include "auth/JuxAuthLogSafe.h"
#include "auth/pages/AccountRequest.h"
#include "auth/pages/BindDialogFrame.h"
#include "network/JuxNetworkReply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeviceItem::DeviceItem(const DeviceSession& session, QWidget* parent)
    : QFrame(parent), m_sessionId(session.sessionId)
{
    setObjectName(QStringLiteral("DeviceItem"));
    resize(805, 57);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(row->contentsMargins().left(), 0, row->contentsMargins().right(),
                            row->contentsMargins().bottom());
    auto* column = new QVBoxLayout();
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("lblName"));
    m_name->setTextFormat(Qt::PlainText);
    // The host name comes from another machine: it may be any length, so the row sets the width.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_name->setMinimumWidth(1);
    column->addWidget(m_name);

    auto* tags = new QHBoxLayout();
    auto* tagCurrent = new QLabel(tr("Current device"), this);
    tagCurrent->setObjectName(QStringLiteral("tagCurrent"));
    auto* tagActive = new QLabel(tr("Active device"), this);
    tagActive->setObjectName(QStringLiteral("tagActive"));
    auto* activeTime = new QLabel(this);
    activeTime->setObjectName(QStringLiteral("lblActiveTime"));
    tags->addWidget(tagCurrent);
    tags->addWidget(tagActive);
    tags->addWidget(activeTime);
    tags->addStretch();
    column->addLayout(tags);
    row->addLayout(column, 1);
    row->addStretch();

    m_deleteButton = new QPushButton(signOutCaption(), this);
    m_deleteButton->setObjectName(QStringLiteral("btnDelete"));
    m_deleteButton->setProperty("DangerButton", "1");
    row->addWidget(m_deleteButton);

    m_nameText = QStringLiteral("%1(%2)").arg(session.hostName, session.osText());
    m_name->setText(m_nameText);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (session.isCurrent) {
        tagActive->hide();
        activeTime->hide();
        m_deleteButton->hide();
    } else {
        tagCurrent->hide();
        tagActive->setVisible(DeviceSession::activeWithinDay(session.lastActive, now));
    }
    activeTime->setText(DeviceSession::relativeTimeText(session.lastActive, now));
    connect(m_deleteButton, &QPushButton::clicked, this, &DeviceItem::signOut);
}

DeviceItem::~DeviceItem() = default;

void DeviceItem::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    elideName();
}

void DeviceItem::elideName()
{
    const QString shown = m_name->fontMetrics().elidedText(m_nameText, Qt::ElideMiddle, m_name->width());
    if (shown != m_name->text()) {
        m_name->setText(shown);
    }
}

void DeviceItem::signOut()
{
    m_deleteButton->setEnabled(false);
    m_deleteButton->setText(tr("Logging out..."));
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(
        QStringLiteral("LogoutLoginSession"), QJsonObject{{QStringLiteral("sid"), m_sessionId}}, this);
    if (!reply) {
        onSignOutError(tr("Request could not be sent"));
        return;
    }
    connect(reply, &JuxNetworkReply::replyFinished, this, &DeviceItem::onSignOutReply);
    connect(reply, &JuxNetworkReply::replyError, this, &DeviceItem::onSignOutError);
}

QString DeviceItem::signOutCaption()
{
    return tr("Sign out");
}

void DeviceItem::restoreButton()
{
    m_deleteButton->setEnabled(true);
    m_deleteButton->setText(signOutCaption());
}

void DeviceItem::onSignOutReply(const QByteArray& body)
{
    const QJsonObject object = JuxAuth::replyObject(body);
    QString result;
    if (JuxAuth::replyText(object, QStringLiteral("result"), &result) && result == QLatin1String("ok")) {
        emit deviceDeleted();
        return;
    }
    qWarning().noquote() << "[DeviceItem::onSignOutReply] Sign-out refused:" << JuxAuth::describeJsonShapeForLog(object);
    restoreButton();
    JuxAuth::showPlainMessageBox(this, tr("Error"), tr("Failed to sign out device"));
}

void DeviceItem::onSignOutError(const QString& error)
{
    qWarning().noquote() << "[DeviceItem::onSignOutError] Sign-out failed:" << JuxAuth::redactTextForLog(error);
    restoreButton();
    JuxAuth::showPlainMessageBox(this, tr("Error"), tr("Failed to sign out device: %1").arg(error));
}

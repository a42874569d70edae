#include "auth/pages/VerifyWechatWidget.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxMsgBox.h"
#include "widget/JuxQrCodeWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* centredLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblInstruction"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

VerifyWechatWidget::VerifyWechatWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VerifyWechatWidget"));
    resize(400, 330);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    title = new QLabel(tr("Verify with WeChat Account"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("contentLayout"));
    contentWidget = new QWidget(this);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    // Only a width: a fixed minimum height would hide the line under the code from the layout.
    contentWidget->setMinimumWidth(220);
    contentBox = new QVBoxLayout(contentWidget);
    contentBox->setContentsMargins(0, 0, 0, 0);
    contentBox->setAlignment(Qt::AlignCenter);
    row->addWidget(contentWidget);
    layout->addLayout(row);
    lblStatus = new QLabel(tr("Connecting to server..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->hide();
    layout->addWidget(lblStatus);

    contentBox->addWidget(centredLine(tr("Scan the QR code with WeChat"), contentWidget));

    pollTimer.setSingleShot(true);
    pollTimer.setInterval(1000);
    connect(&pollTimer, &QTimer::timeout, this, &VerifyWechatWidget::checkVerificationResult);
    QTimer::singleShot(100, this, &VerifyWechatWidget::startVerification);
}

VerifyWechatWidget::~VerifyWechatWidget() = default;

void VerifyWechatWidget::setVerifyFor(const QString& tag)
{
    verifyFor = tag;
}

JuxQrCodeWidget* VerifyWechatWidget::qrCodeWidget() const
{
    return contentWidget->findChild<JuxQrCodeWidget*>();
}

QLabel* VerifyWechatWidget::instructionLabel() const
{
    return contentWidget->findChild<QLabel*>(QStringLiteral("lblInstruction"));
}

JuxAuth::LoadingIndicator* VerifyWechatWidget::loadingIndicator() const
{
    return contentWidget->findChild<JuxAuth::LoadingIndicator*>();
}

void VerifyWechatWidget::clearContent()
{
    // Taken out of the page at once, so that lookups only see what is on screen.
    const auto discard = [](QWidget* widget) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    while (QLayoutItem* item = contentBox->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* innerItem = inner->takeAt(0)) {
                if (QWidget* widget = innerItem->widget()) {
                    discard(widget);
                }
                delete innerItem;
            }
        }
        if (QWidget* widget = item->widget()) {
            discard(widget);
        }
        delete item;
    }
}

void VerifyWechatWidget::showCentredLine(const QString& text)
{
    clearContent();
    contentBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentBox->addWidget(centredLine(text, contentWidget));
    contentBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void VerifyWechatWidget::showConnecting()
{
    clearContent();
    contentBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* spinner = new JuxAuth::LoadingIndicator(contentWidget);
    spinner->setSize(32);
    spinner->setLineWidth(3);
    contentBox->addWidget(spinner, 0, Qt::AlignHCenter);
    contentBox->addSpacing(16);
    contentBox->addWidget(centredLine(tr("Connecting to server..."), contentWidget));
    contentBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void VerifyWechatWidget::startVerification()
{
    showConnecting();
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("UserVerifyWxNew"),
                                                         QJsonObject{{QStringLiteral("verifyFor"), verifyFor}}, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &VerifyWechatWidget::onQrReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        showCentredLine(tr("Failed to get QR code. Please try again."));
        emit verificationFailed(message);
    });
}

void VerifyWechatWidget::onQrReply(const QByteArray& body)
{
    const QJsonObject reply = JuxAuth::replyObject(body);
    QString qrText;
    QString id;
    const bool complete = JuxAuth::replyText(reply, QStringLiteral("qrcode"), &qrText) &&
                          JuxAuth::replyText(reply, QStringLiteral("session_id"), &id);
    // A text no QR code can hold is as good as none.
    const bool fits = complete && !qrText.isEmpty() && qrText.toUtf8().size() <= kMaxQrBytes &&
                      !JuxQrCodeWidget::generateQrCodePixmap(qrText, JuxQrCodeWidget::Medium).isNull();
    if (!fits) {
        showCentredLine(tr("Failed to get QR code. Please try again."));
        emit verificationFailed(tr("Failed to get QR code"));
        return;
    }
    sessionId = id;
    clearContent();
    contentBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* code = new JuxQrCodeWidget(QSize(200, 200), contentWidget);
    code->setQrCode(qrText, JuxQrCodeWidget::Medium);
    row->addWidget(code);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    contentBox->addLayout(row);
    contentBox->addSpacing(20);
    contentBox->addWidget(centredLine(tr("Scan the QR code with WeChat"), contentWidget));
    contentBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pollTimer.start();
}

void VerifyWechatWidget::checkVerificationResult()
{
    if (sessionId.isEmpty()) {
        pollTimer.stop();
        return;
    }
    const QJsonObject body{{QStringLiteral("sessionID"), sessionId}, {QStringLiteral("verifyFor"), verifyFor}};
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("UserVerifyWxCheck"), body, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &VerifyWechatWidget::onPollReply);
    connect(reply, &JuxNetworkReply::replyError, this,
            [this](const QString& message) { emit verificationFailed(message); });
}

void VerifyWechatWidget::onPollReply(const QByteArray& body)
{
    int state = -1;
    const bool hasState = JuxAuth::replyState(JuxAuth::replyObject(body), &state);
    if (hasState && state == 0) {
        pollTimer.start();
        return;
    }
    if (hasState && state == 1) {
        if (QLabel* line = instructionLabel()) {
            line->setText(tr("Please confirm in WeChat"));
        }
        pollTimer.start();
        return;
    }
    pollTimer.stop();
    if (hasState && state == 2) {
        emit verificationCompleted(sessionId);
        return;
    }
    if (hasState && state == 17) {
        JuxMsgBox box;
        box.setTitle(tr("Verification Failed"));
        box.setMessage(tr("WeChat account does not match this account"));
        box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
        box.exec();
        emit verificationFailed(tr("WeChat account does not match"));
        return;
    }
    // An answer the page cannot follow ends the polling; left silent, the code would stay on
    // screen and never lead anywhere.
    if (QLabel* line = instructionLabel()) {
        line->setText(tr("Verification failed"));
    }
    emit verificationFailed(tr("Verification failed"));
}

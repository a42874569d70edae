#include "auth/pages/VerifyCodePage.h"

#include "auth/pages/AccountRequest.h"
#include "network/JuxNetworkReply.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

VerifyCodePage::VerifyCodePage(QWidget* parent, QLineEdit* accountField, QLineEdit* codeField,
                               const QString& confirmName, const Texts& texts)
    : QWidget(parent), m_accountField(accountField), m_codeField(codeField), m_texts(texts)
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_accountField->setParent(this);
    m_codeField->setParent(this);
    m_codeField->setObjectName(QStringLiteral("edtVerifyCode"));
    m_codeField->setMinimumWidth(200);
    m_codeField->setPlaceholderText(tr("Enter verification code"));
    // Its style sheet sets its font when it is polished: the room for its hint is taken then.
    m_codeField->installEventFilter(this);
    m_sendButton = new QPushButton(tr("Get Code"), this);
    m_sendButton->setObjectName(QStringLiteral("btnSendCode"));
    m_sendButton->setProperty("MainButton", QStringLiteral("1"));
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("lblError"));
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);
    // Service texts land here: never markup.
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setProperty("InputErrorTips", QStringLiteral("1"));
    m_errorLabel->hide();
    m_confirmButton = new QPushButton(tr("Verify"), this);
    m_confirmButton->setObjectName(confirmName);
    m_confirmButton->setProperty("MainButton", QStringLiteral("1"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_title);
    auto* column = new QVBoxLayout;
    column->addWidget(m_accountField);
    auto* row = new QHBoxLayout;
    row->addWidget(m_codeField);
    row->addWidget(m_sendButton);
    column->addLayout(row);
    column->addWidget(m_errorLabel);
    column->addWidget(m_confirmButton);
    layout->addLayout(column);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    m_countdownTimer.setParent(this);
    m_countdownTimer.setInterval(1000);
    connect(&m_countdownTimer, &QTimer::timeout, this, &VerifyCodePage::updateCountdown);
    connect(m_sendButton, &QPushButton::clicked, this, &VerifyCodePage::onSendCodeClicked);
    connect(m_confirmButton, &QPushButton::clicked, this, &VerifyCodePage::onVerifyClicked);
}

VerifyCodePage::~VerifyCodePage() = default;

bool VerifyCodePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_codeField && (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)) {
        // As wide as its hint, which the longer languages would cut, and never below 200: the
        // text's width, the style's frame and padding around it, and a character's room.
        QStyleOptionFrame option;
        option.initFrom(m_codeField);
        option.rect = QRect(0, 0, 1000, m_codeField->height());
        const int inner =
            m_codeField->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_codeField).width();
        const QMargins margins = m_codeField->textMargins();
        const QFontMetrics metrics = m_codeField->fontMetrics();
        const int hint = metrics.horizontalAdvance(m_codeField->placeholderText()) + (1000 - inner) +
                         margins.left() + margins.right() + metrics.averageCharWidth();
        m_codeField->setMinimumWidth(qMax(200, hint));
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* VerifyCodePage::makeDigitsField()
{
    auto* field = new QLineEdit;
    field->setMaxLength(6);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    return field;
}

void VerifyCodePage::showError(const QString& text)
{
    m_errorLabel->setText(text);
    m_errorLabel->show();
}

void VerifyCodePage::hideError()
{
    m_errorLabel->hide();
}

void VerifyCodePage::restoreSendButton()
{
    m_sendButton->setText(tr("Get Code"));
    m_sendButton->setEnabled(true);
}

void VerifyCodePage::restoreConfirmButton()
{
    m_confirmButton->setText(tr("Verify"));
    m_confirmButton->setEnabled(true);
}

void VerifyCodePage::onSendCodeClicked()
{
    if (m_countdownSeconds > 0) {
        return;
    }
    const QString error = sendInputError();
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    hideError();
    m_sendButton->setText(tr("Sending..."));
    m_sendButton->setEnabled(false);
    const QJsonObject body{{QStringLiteral("verifyFor"), purpose()},
                           {QStringLiteral("verifyType"), m_texts.verifyType},
                           {QStringLiteral("account"), account()}};
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("UserVerifySend"), body, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &VerifyCodePage::onSendReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        restoreSendButton();
        showError(message);
    });
}

void VerifyCodePage::onSendReply(const QByteArray& body)
{
    const QJsonObject reply = JuxAuth::replyObject(body);
    int state = 0;
    QString id;
    if (JuxAuth::replyState(reply, &state)) {
        restoreSendButton();
        if (state == 6) {
            showError(tr("Sending too frequently. Please try again later."));
        } else if (state == 7) {
            showError(m_texts.sendState7);
        } else {
            showError(tr("Failed to send verification code"));
        }
    } else if (JuxAuth::replyText(reply, QStringLiteral("session_id"), &id)) {
        m_sessionId = id;
        m_countdownSeconds = 60;
        m_countdownTimer.start();
        updateCountdown();
    } else {
        restoreSendButton();
        showError(tr("Failed to send verification code"));
    }
}

void VerifyCodePage::updateCountdown()
{
    if (m_countdownSeconds <= 0) {
        restoreSendButton();
        m_countdownTimer.stop();
        return;
    }
    if (m_texts.countBeforeDecrement) {
        m_sendButton->setText(m_texts.countdownText.arg(m_countdownSeconds));
        --m_countdownSeconds;
    } else {
        --m_countdownSeconds;
        m_sendButton->setText(m_texts.countdownText.arg(m_countdownSeconds));
    }
    m_sendButton->setEnabled(false);
}

void VerifyCodePage::onVerifyClicked()
{
    const QString error = verifyInputError();
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    hideError();
    m_confirmButton->setText(tr("Verifying..."));
    m_confirmButton->setEnabled(false);
    const QJsonObject body{{QStringLiteral("account"), account()},
                           {QStringLiteral("verifyCode"), m_codeField->text().trimmed()},
                           {QStringLiteral("verifyFor"), purpose()},
                           {QStringLiteral("verifyType"), m_texts.verifyType},
                           {QStringLiteral("sessionID"), m_sessionId}};
    JuxNetworkReply* reply = JuxAuth::postAccountRequest(QStringLiteral("UserVerifyCode"), body, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &VerifyCodePage::onVerifyReply);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        restoreConfirmButton();
        showError(message);
    });
}

void VerifyCodePage::onVerifyReply(const QByteArray& body)
{
    int state = 0;
    if (!JuxAuth::replyState(JuxAuth::replyObject(body), &state)) {
        restoreConfirmButton();
        showError(m_texts.verifyWithoutState);
        return;
    }
    if (state == 2) {
        onCodeAccepted();
        return;
    }
    restoreConfirmButton();
    if (state == 3) {
        showError(tr("Session timeout"));
    } else if (state == 7) {
        showError(m_texts.verifyState7);
    } else {
        showError(tr("Verification failed"));
    }
}

void VerifyCodePage::onCodeAccepted()
{
    restoreConfirmButton();
    emit verificationCompleted(m_sessionId);
}

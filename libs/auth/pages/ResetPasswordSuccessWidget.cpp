#include "auth/pages/ResetPasswordSuccessWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ResetPasswordSuccessWidget::ResetPasswordSuccessWidget(QWidget* parent) : QWidget(parent)
{
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* title = new QLabel(tr("Password Reset Successful"), this);
    title->setObjectName(QStringLiteral("lblSuccessTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* message = new QLabel(
        tr("Your password has been successfully reset. You can now use your new password to sign in."), this);
    message->setObjectName(QStringLiteral("lblSuccessMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    layout->addWidget(message);
    layout->addStretch();
    auto* row = new QHBoxLayout();
    m_returnButton = new QPushButton(tr("Return"), this);
    m_returnButton->setObjectName(QStringLiteral("btnReturn"));
    m_returnButton->setMinimumSize(100, 32);
    row->addStretch();
    row->addWidget(m_returnButton);
    row->addStretch();
    layout->addLayout(row);
    connect(m_returnButton, &QPushButton::clicked, this, &ResetPasswordSuccessWidget::onReturnClicked);
}

ResetPasswordSuccessWidget::~ResetPasswordSuccessWidget() = default;

void ResetPasswordSuccessWidget::onReturnClicked()
{
    emit sigReturnClicked();
}

#include "auth/pages/BindStatusWidget.h"

#include "auth/pages/JuxAuthLoadingIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>

namespace {

void setErrorStyle(QLabel* label, const QString& value)
{
    label->setProperty("InputErrorTips", value);
    label->style()->unpolish(label);
    label->style()->polish(label);
}

} // namespace

BindStatusWidget::BindStatusWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BindStatusWidget"));
    resize(400, 200);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    spinner = new JuxAuth::LoadingIndicator(this);
    spinner->setObjectName(QStringLiteral("loadingIndicator"));
    spinner->setSize(32);
    spinner->setLineWidth(3);
    verticalLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    verticalLayout->addSpacing(12);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    // Messages from the service are shown as they came: never markup.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    verticalLayout->addWidget(lblMessage);
    verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setMinimumWidth(100);
    btnClose->setProperty("MainButton", QStringLiteral("1"));
    row->addWidget(btnClose);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(row);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    connect(btnClose, &QPushButton::clicked, this, &BindStatusWidget::closeRequested);
    m_message = tr("Operation completed successfully");
    updateView();
}

BindStatusWidget::~BindStatusWidget() = default;

void BindStatusWidget::onCloseClicked()
{
    emit closeRequested();
}

void BindStatusWidget::setStatus(Status status, const QString& message)
{
    m_status = status;
    m_message = message;
    updateView();
}

void BindStatusWidget::updateView()
{
    spinner->setVisible(m_status == Processing);
    switch (m_status) {
    case Processing:
        lblMessage->setText(m_message);
        lblMessage->setAlignment(Qt::AlignCenter);
        setErrorStyle(lblMessage, QString());
        btnClose->hide();
        break;
    case Failed:
        lblMessage->setText(m_message);
        lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setErrorStyle(lblMessage, QStringLiteral("1"));
        btnClose->show();
        break;
    case Succeeded:
        lblMessage->setText(m_message);
        lblMessage->setAlignment(Qt::AlignCenter);
        setErrorStyle(lblMessage, QString());
        btnClose->show();
        break;
    }
}

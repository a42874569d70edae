#include "config/ManualSaveVarRow.h"

#include "notification/JuxToastsMessage.h"
#include "platform/kits/JuxIconButton.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace ZuvConf {

ManualSaveVarRow::ManualSaveVarRow(const QString& name, const QString& description, QWidget* parent)
    : QFrame(parent), mName(name)
{
    setObjectName(QStringLiteral("manualSaveVarRow"));
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* slot = new QWidget(this);
    slot->setObjectName(QStringLiteral("manualSaveCopySlot"));
    auto* slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    mCopyButton = new JuxIconButton(slot);
    mCopyButton->setObjectName(QStringLiteral("manualSaveCopyButton"));
    mCopyButton->setIconChar(QChar(0xE607));
    mCopyButton->setIconSize(14);
    mCopyButton->hide();
    slotLayout->addWidget(mCopyButton);
    layout->addWidget(slot);

    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("manualSaveVarName"));
    nameLabel->setTextFormat(Qt::RichText);
    nameLabel->setText(QStringLiteral("<code><b>%1</b></code>").arg(name.toHtmlEscaped()));
    layout->addWidget(nameLabel);
    auto* descLabel = new QLabel(description, this);
    descLabel->setObjectName(QStringLiteral("manualSaveVarDesc"));
    layout->addWidget(descLabel);
    layout->addStretch();
    // Clicks on the labels reach the row.
    nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    descLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(mCopyButton, &JuxIconButton::clicked, this, &ManualSaveVarRow::copyName);
}

void ManualSaveVarRow::copyName()
{
    QApplication::clipboard()->setText(mName);
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = QCoreApplication::translate("ConfWidgetManualSave", "Copied to clipboard");
    params.displayTime = 1500;
    JuxToastsMessage::showMessage(params, window());
}

void ManualSaveVarRow::enterEvent(QEvent* event)
{
    mCopyButton->show();
    QFrame::enterEvent(event);
}

void ManualSaveVarRow::leaveEvent(QEvent* event)
{
    mCopyButton->hide();
    QFrame::leaveEvent(event);
}

void ManualSaveVarRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        copyName();
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

} // namespace ZuvConf

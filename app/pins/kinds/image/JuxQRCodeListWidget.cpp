#include "pins/kinds/image/JuxQRCodeListWidget.h"

JuxQRCodeListWidget::JuxQRCodeListWidget(QWidget* parent) : QListWidget(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    setStyleSheet(QStringLiteral("QListWidget::item { text-align: center; padding: 8px; }"));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int r = row(item);
        setCurrentRow(r);
        emit qrCodeItemClicked(r - 1);
    });
}

void JuxQRCodeListWidget::setTexts(const QStringList& texts)
{
    mTexts = texts;
    refreshList();
}

void JuxQRCodeListWidget::refreshList()
{
    clear();
    addItem(tr("All QR Codes (%1)").arg(mTexts.size()));
    for (const QString& text : mTexts) {
        addItem(text);
    }
    for (int i = 0; i < count(); ++i) {
        item(i)->setTextAlignment(Qt::AlignCenter);
    }
    if (!mTexts.isEmpty()) {
        setCurrentRow(1);
    }
}

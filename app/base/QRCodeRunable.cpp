#include "base/QRCodeRunable.h"

#include "platform/kits/QRCodeResult.h"

#include <QDebug>

QRCodeRunable::QRCodeRunable(const QPixmap& pixmap, QPoint offset)
    : mImage(pixmap.toImage())
    , mOffset(offset)
{
    setAutoDelete(true);
}

QRCodeRunable::~QRCodeRunable() = default;

void QRCodeRunable::run()
{
    if (mImage.isNull()) {
        qWarning() << "[QRCodeRunable::run] Image is null";
        emit finished(QString());
        return;
    }
    QRCodeResult result = DecodeQRCode(mImage);
    if (!mOffset.isNull()) {
        result.translate(mOffset);
    }
    emit finished(result.toJson());
}

#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRunnable>

// Decodes the QR codes and barcodes of an image on the background pool. The pool deletes the
// task after it ran, so `finished` (emitted on the pool thread) must be received queued.
class QRCodeRunable : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // `offset` is added to every corner found, giving the caller's frame (e.g. the whole shot
    // when the image is the selected area).
    QRCodeRunable(const QPixmap& pixmap, QPoint offset);
    ~QRCodeRunable() override;

    void run() override;

signals:
    // JSON of the codes found; empty when there was no image to decode.
    void finished(QString qrcodeResult);

private:
    QImage mImage;
    QPoint mOffset;
};

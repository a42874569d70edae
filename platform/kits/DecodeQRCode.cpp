#include "platform/kits/OnDemandLibrary.h"
#include "platform/kits/QRCodeResult.h"

#include <QImage>
#include <QPainter>

QRCodeResult DecodeQRCode(const QImage& image)
{
    QRCodeResult result;
    if (image.isNull()) {
        return result;
    }
    // zxing-cpp is loaded at the first decoding.
    using Read = void (*)(const QImage&, QRCodeResult*);
    const auto read =
        reinterpret_cast<Read>(OnDemandLibrary::resolve("VelmoBarcodeZXing", "velmoReadBarcodes"));
    if (!read) {
        return result;
    }
    // Transparent pixels count as white, as the code would look on a light page.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    read(flat.convertToFormat(QImage::Format_Grayscale8), &result);
    return result;
}

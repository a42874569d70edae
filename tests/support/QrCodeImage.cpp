#include "support/QrCodeImage.h"

#include <QPainter>

#include <qrcodegen.hpp>

namespace velmo::test {

void paintQrCode(QImage& canvas, const QString& text, QPoint origin, int scale, QColor light)
{
    const auto qr = qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    const int border = 4;
    const int side = (qr.getSize() + 2 * border) * scale;
    QPainter p(&canvas);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(origin, QSize(side, side)), light);
    for (int y = 0; y < qr.getSize(); ++y) {
        for (int x = 0; x < qr.getSize(); ++x) {
            if (qr.getModule(x, y)) {
                p.fillRect(origin.x() + (x + border) * scale, origin.y() + (y + border) * scale, scale, scale,
                           Qt::black);
            }
        }
    }
}

} // namespace velmo::test

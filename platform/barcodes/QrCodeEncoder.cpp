// QR codes through qrcodegen, behind JuxQrCodeWidget::generateQrCodePixmap.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <qrcodegen.hpp>

#include <cstdint>
#include <exception>
#include <vector>

// `utf8` in a code of `ecc` (qrcodegen's error correction levels, low to high) as black modules
// on white, one pixel each; false with `error` set when the text does not fit.
extern "C" Q_DECL_EXPORT bool velmoEncodeQrCode(const QByteArray& utf8, int ecc, QImage* image, QString* error)
{
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;
    try {
        // makeSegments stops at a NUL; such text goes in as plain bytes.
        const std::vector<QrSegment> segments =
            utf8.contains('\0') ? std::vector<QrSegment>{QrSegment::makeBytes(
                                      std::vector<std::uint8_t>(utf8.begin(), utf8.end()))}
                                : QrSegment::makeSegments(utf8.constData());
        const QrCode code = QrCode::encodeSegments(segments, static_cast<QrCode::Ecc>(ecc));
        const int n = code.getSize();
        *image = QImage(n, n, QImage::Format_Grayscale8);
        for (int row = 0; row < n; ++row) {
            uchar* line = image->scanLine(row);
            for (int column = 0; column < n; ++column) {
                line[column] = code.getModule(column, row) ? 0 : 255;
            }
        }
        return true;
    } catch (const std::exception& thrown) {
        *error = QString::fromUtf8(thrown.what());
        return false;
    }
}

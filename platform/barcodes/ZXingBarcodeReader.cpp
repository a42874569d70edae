// The barcode reader (zxing-cpp), in a library of its own that the kit loads at the first
// decoding (platform/kits/DecodeQRCode).
#include "platform/kits/QRCodeResult.h"

#include <QImage>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace {

QRCodeResult::CodeType codeType(ZXing::BarcodeFormat format)
{
    using F = ZXing::BarcodeFormat;
    switch (format) {
    case F::QRCode:
        return QRCodeResult::QRCode;
    case F::MicroQRCode:
        return QRCodeResult::MicroQRCode;
    case F::DataMatrix:
        return QRCodeResult::DataMatrix;
    case F::Aztec:
        return QRCodeResult::Aztec;
    case F::PDF417:
        return QRCodeResult::PDF417;
    case F::MaxiCode:
        return QRCodeResult::MaxiCode;
    case F::Codabar:
        return QRCodeResult::Codabar;
    case F::Code39:
        return QRCodeResult::Code39;
    case F::Code93:
        return QRCodeResult::Code93;
    case F::Code128:
        return QRCodeResult::Code128;
    case F::EAN8:
        return QRCodeResult::EAN8;
    case F::EAN13:
        return QRCodeResult::EAN13;
    case F::ITF:
        return QRCodeResult::ITF;
    case F::UPCA:
        return QRCodeResult::UPCA;
    case F::UPCE:
        return QRCodeResult::UPCE;
    case F::DataBar:
        return QRCodeResult::DataBar;
    case F::DataBarExpanded:
        return QRCodeResult::DataBarExpanded;
    default:
        return QRCodeResult::Unknown;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT void velmoReadBarcodes(const QImage& gray, QRCodeResult* result)
{
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    for (const ZXing::Result& found : ZXing::ReadBarcodes(view, hints)) {
        if (!found.isValid()) {
            continue;
        }
        QRCodeResult::Code code;
        code.type = codeType(found.format());
        const auto& pos = found.position();
        for (int k = 0; k < 4; ++k) {
            code.corners[size_t(k)] = QPointF(pos[k].x, pos[k].y);
        }
        result->append(QString::fromStdString(found.text()), code);
    }
}

#pragma once

#include "platform/kits/JuxVision.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

// Codes found in one image: their texts (one per code) and, in the same order, their kind and
// the four corner points as the decoder reported them.
class VELMO_VISION_EXPORT QRCodeResult
{
public:
    enum CodeType
    {
        Unknown = 0,
        QRCode,
        MicroQRCode,
        DataMatrix,
        Aztec,
        PDF417,
        MaxiCode,
        Codabar,
        Code39,
        Code93,
        Code128,
        EAN8,
        EAN13,
        ITF,
        UPCA,
        UPCE,
        DataBar,
        DataBarExpanded,
    };

    struct Code
    {
        CodeType type = Unknown;
        std::array<QPointF, 4> corners;
    };

    QStringList texts;
    QList<Code> codes;

    int size() const { return texts.size(); }
    bool isEmpty() const { return texts.isEmpty(); }
    void append(const QString& text, const Code& code);

    // Bounding rectangle of the corner points of code `index` (empty for a bad index).
    QRect boundRect(int index) const;
    // Shifts every corner point, e.g. from a cut-out back to screen coordinates.
    void translate(const QPointF& offset);

    QString toJson() const;
    // A text that is not this record's JSON gives an empty result.
    static QRCodeResult fromJson(const QString& json);
};

// Display name of a code kind ("QR Code", "EAN-13", ...).
VELMO_VISION_EXPORT QString CodeTypeName(QRCodeResult::CodeType type);

// Finds every QR code and barcode in the image; an empty result when there is none.
VELMO_VISION_EXPORT QRCodeResult DecodeQRCode(const QImage& image);

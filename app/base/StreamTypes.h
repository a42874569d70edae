#pragma once

#include "utils/ImageBorderParams.h"

#include <QDataStream>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVector>

#include <array>

// Value types kept inside QVariant values of pin data and screenshot history files. Their
// stream layouts are part of those file formats.

// A 4 x 4 colour matrix, streamed as the count 16 and the floats in index order.
struct ColorMatrix
{
    std::array<float, 16> values{};
    bool operator==(const ColorMatrix& other) const { return values == other.values; }

    // The image-analysis kit's matrices (ColorMatrixOps.cpp): a product applies the left
    // factor first.
    static ColorMatrix identity();
    static ColorMatrix grayscale();
    static ColorMatrix invert();
    static ColorMatrix brightness(float value);
    ColorMatrix operator*(const ColorMatrix& other) const;
};

// One recognised text box: four corners, the text and a score.
struct OcrTextResult
{
    std::array<QPoint, 4> points{};
    QString text;
    float value = 0.f;
    bool operator==(const OcrTextResult& other) const
    {
        return points == other.points && text == other.text && value == other.value;
    }
};
using OcrTextResults = QVector<OcrTextResult>;

QDataStream& operator<<(QDataStream& out, const ColorMatrix& matrix);
QDataStream& operator>>(QDataStream& in, ColorMatrix& matrix);
QDataStream& operator<<(QDataStream& out, const OcrTextResult& result);
QDataStream& operator>>(QDataStream& in, OcrTextResult& result);
QDataStream& operator<<(QDataStream& out, const ImageBorderParams& params);
QDataStream& operator>>(QDataStream& in, ImageBorderParams& params);

Q_DECLARE_METATYPE(ColorMatrix)
Q_DECLARE_METATYPE(OcrTextResult)
Q_DECLARE_METATYPE(OcrTextResults)
Q_DECLARE_METATYPE(ImageBorderParams)

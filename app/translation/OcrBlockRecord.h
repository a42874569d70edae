#pragma once

#include "platform/kits/JuxOcrTextBlock.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPolygonF>
#include <QRect>

// One recognised block before the image translation request: the block object it becomes,
// and for a block sent as a picture its outline and crop in pixels of its image part.
struct OcrBlockRecord
{
    QJsonObject json;
    QPolygonF polygon;
    QRect cropRect;
    QImage crop;
    QColor cropColor = Qt::white;
    bool isImageBlock = false;
};

// Where the crops of two picture blocks overlap, one of them has the overlap painted over in
// its background colour, so the same text is not sent twice: the block for which the overlap is
// the smaller share of its area gives way; for equal shares the upper one, else the left one,
// else the first.
void maskOverlappingCrops(QList<OcrBlockRecord>& records);

// The record of one recognised block of an image part: "text" when the recogniser read letters
// in a text region, else "image" with the crop of its outline. `logical` holds the block in
// logical pixels, `pixels` in pixels of `part`; `yOffset` moves the logical geometry from the
// part into the whole image.
OcrBlockRecord buildOcrBlockRecord(const QString& id, const JuxOcr::TextBlock& logical, const JuxOcr::TextBlock& pixels,
                                   const QImage& part, double yOffset, const QString& text);

// The request blocks of a part: picture blocks carry their crop as Base64 JPEG; one whose crop
// is empty is left out, so it neither fails the request nor is awaited in the reply.
QJsonArray requestBlocksOf(const QList<OcrBlockRecord>& records);

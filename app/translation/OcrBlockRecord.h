#pragma once

#include <QColor>
#include <QImage>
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

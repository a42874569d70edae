#pragma once

#include "smarttools/objdet/ObjDetObject.h"

#include <QByteArray>
#include <QRectF>
#include <QVector>

class EditItem;

// One area of the auto mosaic, in mask coordinates, masked or not. The item that paints it
// belongs to the auto mosaic item and is never saved.
struct AutoMosaicRegion
{
    QRectF rect;
    bool masked = false;
    EditItem* item = nullptr;
};

namespace AutoMosaicState {

// Both rectangles overlap by at least 92 % of each one's area.
bool rectsMatch(const QRectF& a, const QRectF& b);

QByteArray writeRegions(const QVector<AutoMosaicRegion>& regions);
// Damaged data gives the regions read whole before the damage; the count is held to what the
// bytes left can hold, so no count makes it allocate or loop beyond the data.
QVector<AutoMosaicRegion> readRegions(const QByteArray& data);

QByteArray writeObjects(const QVector<ObjDetObject>& objects);
// Only a top-level array is read; missing numbers read as 0, not-a-number ones too; a point
// needs two numbers. At most kMaxObjects objects and kMaxPoints points per object are kept.
QVector<ObjDetObject> readObjects(const QByteArray& data);

constexpr int kMaxObjects = 10000;
constexpr int kMaxPoints = 4096;

} // namespace AutoMosaicState

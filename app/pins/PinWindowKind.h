#pragma once

#include <QString>

#include <functional>

class PinWindow;
class PinDataItem;
class QMimeData;

// The registration of one content kind of pins.
struct PinWindowKind
{
    QString name;
    int typeFlag = 0;
    double priority = 0.0;
    // Null when the data does not fit the kind.
    std::function<PinWindow*(const QMimeData*)> fromMimeData;
    // Empty for a kind that cannot be rebuilt from its record.
    std::function<PinWindow*(PinDataItem&)> fromDataItem;
};

#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class PinWindow;
class PinDataItem;
class PinWindowData;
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
    // Optional, both or neither. What a rebuild can read without a window (the pin's picture),
    // run on the background pool while the GUI thread goes on; the window is then made from
    // its result, which may be invalid (the window reads for itself then).
    std::function<QVariant(const PinDataItem&)> prepareDataItem;
    std::function<PinWindow*(PinDataItem&, const QVariant&)> fromPreparedDataItem;
    // With fromDataItem: whether a data file that carries no row (an earlier version wrote none)
    // is one of this kind's, by what it holds and the pin's other files. The kinds are asked in
    // their order, as the clipboard asks them; a file none owns is not brought back.
    std::function<bool(const PinWindowData& data, const QString& basename)> ownsDataFile;
};

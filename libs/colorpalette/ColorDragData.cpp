#include "colorpalette/ColorDragData.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMimeData>

namespace ColorDragData {

const char* const kColorIndexMime = "application/color-index";
const char* const kMainColorMime = "application/main-color";
const char* const kPaletteMime = "application/x-velmo-color-palette";

QByteArray encodeIndex(int index)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << qint32(index);
    return data;
}

int decodeIndex(const QByteArray& data)
{
    if (data.size() != 4) {
        return -1;
    }
    QDataStream stream(data);
    qint32 index = -1;
    stream >> index;
    return index >= 0 ? int(index) : -1;
}

QByteArray paletteMarker(const JuxColorPalette* palette)
{
    // Process id and address: unique among the palettes alive in any process at one time.
    return QByteArray::number(qint64(QCoreApplication::applicationPid())) + ':' +
           QByteArray::number(quintptr(palette), 16);
}

int indexFromSamePalette(const QMimeData* data, const JuxColorPalette* palette)
{
    if (!palette || !data->hasFormat(QLatin1String(kColorIndexMime)) ||
        data->data(QLatin1String(kPaletteMime)) != paletteMarker(palette)) {
        return -1;
    }
    return decodeIndex(data->data(QLatin1String(kColorIndexMime)));
}

} // namespace ColorDragData

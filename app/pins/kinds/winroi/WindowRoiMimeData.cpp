#include "pins/kinds/winroi/WindowRoiMimeData.h"

#include <QList>
#include <QMimeData>

#include <algorithm>

QMimeData* CreateWindowRoiMimeData(const QRect& rect)
{
    auto* mime = new QMimeData;
    const QByteArray text = QByteArray::number(rect.x()) + ',' + QByteArray::number(rect.y()) + ',' +
                            QByteArray::number(rect.width()) + ',' + QByteArray::number(rect.height());
    mime->setData(QString::fromLatin1(kWindowRoiMimeFormat), text);
    return mime;
}

std::optional<QRect> ParseWindowRoiBytes(const QByteArray& bytes)
{
    const QList<QByteArray> parts = bytes.split(',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QByteArray& part = parts.at(i);
        // Decimal digits with an optional minus only: no spaces, signs of plus, hex or octal.
        const bool digitsOnly = !part.isEmpty() && std::all_of(part.cbegin(), part.cend(), [](char c) {
            return (c >= '0' && c <= '9') || c == '-';
        });
        bool ok = false;
        values[i] = digitsOnly ? part.toInt(&ok, 10) : 0;
        if (!ok) {
            return std::nullopt;
        }
    }
    if (values[2] <= 0 || values[3] <= 0) {
        return std::nullopt;
    }
    // Coordinates far outside any desktop would overflow the rectangle's right and bottom edges.
    constexpr int kLimit = 1 << 24;
    for (int v : values) {
        if (v < -kLimit || v > kLimit) {
            return std::nullopt;
        }
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

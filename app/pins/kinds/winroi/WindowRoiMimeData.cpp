#include "pins/kinds/winroi/WindowRoiMimeData.h"

#include <QList>
#include <QMimeData>

#include <algorithm>

QMimeData* CreateWindowRoiMimeData(const QRect& rect, const std::optional<QPoint>& picked)
{
    auto* mime = new QMimeData;
    QByteArray text = QByteArray::number(rect.x()) + ',' + QByteArray::number(rect.y()) + ',' +
                      QByteArray::number(rect.width()) + ',' + QByteArray::number(rect.height());
    if (picked) {
        text += ',' + QByteArray::number(picked->x()) + ',' + QByteArray::number(picked->y());
    }
    mime->setData(QString::fromLatin1(kWindowRoiMimeFormat), text);
    return mime;
}

std::optional<WindowRoiRequest> ParseWindowRoiRequest(const QByteArray& bytes)
{
    const QList<QByteArray> parts = bytes.split(',');
    if (parts.size() != 4 && parts.size() != 6) {
        return std::nullopt;
    }
    int values[6] = {};
    for (int i = 0; i < parts.size(); ++i) {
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
    for (int i = 0; i < parts.size(); ++i) {
        if (values[i] < -kLimit || values[i] > kLimit) {
            return std::nullopt;
        }
    }
    WindowRoiRequest request;
    request.rect = QRect(values[0], values[1], values[2], values[3]);
    if (parts.size() == 6) {
        request.picked = QPoint(values[4], values[5]);
    }
    return request;
}

std::optional<QRect> ParseWindowRoiBytes(const QByteArray& bytes)
{
    const std::optional<WindowRoiRequest> request = ParseWindowRoiRequest(bytes);
    return request ? std::optional<QRect>(request->rect) : std::nullopt;
}

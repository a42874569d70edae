#include "pins/kinds/color/ColorListParser.h"

#include <QStringList>

QColor ParseColorList(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != 3 && parts.size() != 4) {
        return QColor();
    }
    int values[4] = {0, 0, 0, 255};
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        // Plain digits only: toInt alone would take a sign.
        if (part.isEmpty() || part.size() > 3) {
            return QColor();
        }
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return QColor();
            }
        }
        const int value = part.toInt();
        if (value > 255) {
            return QColor();
        }
        values[i] = value;
    }
    return QColor(values[0], values[1], values[2], values[3]);
}

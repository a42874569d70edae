#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// Expands the time parts between dollar signs with the time ("$$" is one dollar sign); an
// unclosed sign leaves the whole text as it is and reports it in `error`. Kept in a header of
// its own (Qt Core only) so that the fuzz targets can take it.
inline QString formatTimeString(const QString& text, const QDateTime& time, QString* error)
{
    QString result;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('$')) {
            result += c;
            ++i;
            continue;
        }
        const int close = text.indexOf(QLatin1Char('$'), i + 1);
        if (close < 0) {
            if (error) {
                *error = QCoreApplication::translate("WatermarkItem", "Unclosed dollar sign ('$') in formatted path.");
            }
            return text;
        }
        if (close == i + 1) {
            result += QLatin1Char('$');
        } else {
            result += time.toString(text.mid(i + 1, close - i - 1));
        }
        i = close + 1;
    }
    return result;
}

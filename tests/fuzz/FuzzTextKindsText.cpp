// Fuzz target: the texts that saved annotation maps bring to the text kinds. A watermark text
// expands its time parts or, with an unclosed dollar sign, stays exactly as typed; a marker
// number of any stored value stays within about a thousand characters (beyond the dialog's range
// numbers are written in decimal, so Roman numerals never grow past 999999's).
#include "editor/items/serial/SerialNumberFormat.h"
#include "editor/items/watermark/WatermarkTimeFormat.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) {
        return 0;
    }
    qint32 index = 0;
    std::memcpy(&index, data, sizeof(index));
    const int format = data[4] % 7;
    const QString number = SerialMarkerDrawing::formatSerialIndex(index, format);
    if (number.size() > 1100 || (index >= 1 && number.isEmpty())) {
        __builtin_trap();
    }
    if (SerialMarkerDrawing::chineseNumeral(quint32(index)).isEmpty()) {
        __builtin_trap();
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 5), int(size - 5));
    const QDateTime time(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    QString error;
    const QString shown = formatTimeString(text, time, &error);
    if (!error.isEmpty() && shown != text) {
        __builtin_trap();
    }
    if (error.isEmpty() && !text.contains(QLatin1Char('$')) && shown != text) {
        __builtin_trap();
    }
    return 0;
}

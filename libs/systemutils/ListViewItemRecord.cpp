#include "systemutils/ListViewItemRecord.h"

#include <QtEndian>

namespace {
constexpr quint32 kMaskText = 1;

template <class T> void put(QByteArray& record, int offset, T value)
{
    qToLittleEndian<T>(value, record.data() + offset);
}
} // namespace

int ListViewItemRecord::size(int bitness)
{
    return bitness == 64 ? 88 : bitness == 32 ? 60 : 0;
}

QByteArray ListViewItemRecord::encode(int bitness, int row, int subItem, quint64 textAddress, int textChars)
{
    const int bytes = size(bitness);
    if (bytes == 0 || (bitness == 32 && textAddress > 0xffffffffULL)) {
        return {};
    }
    QByteArray record(bytes, '\0');
    put<quint32>(record, 0, kMaskText);
    put<qint32>(record, 4, row);
    put<qint32>(record, 8, subItem);
    if (bitness == 64) {
        put<quint64>(record, 24, textAddress); // after 4 bytes of padding
        put<qint32>(record, 32, textChars);
    } else {
        put<quint32>(record, 20, quint32(textAddress));
        put<qint32>(record, 24, textChars);
    }
    return record;
}

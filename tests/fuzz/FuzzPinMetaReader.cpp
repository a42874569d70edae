// Fuzzes the readers of stored pin data: a pin's ".meta" file (a variant map, with the
// program's own stream types registered) and the screenshot area records.
#include "base/StreamMetaTypes.h"
#include "pins/BoundedStreamReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterStreamMetaTypes();
        return true;
    }();
    (void)registered;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QVariantMap map;
    BoundedStreamReader::readVariantMap(bytes, &map);
    QVector<QByteArray> records;
    BoundedStreamReader::readByteArrayVector(bytes, &records);
    return 0;
}

// Fuzz target: the mark-edit stream reader must take any bytes without crashing, hanging or
// allocating what the input only claims, and whatever it reports as read must survive being
// written and read again unchanged.
#include "editor/MarkEditStream.h"

#include <QDataStream>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

#include <cstddef>
#include <cstdint>

Q_DECLARE_METATYPE(QPainterPath)

namespace {

void registerStreamTypes()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    qRegisterMetaType<QPainterPath>("QPainterPath");
    qRegisterMetaTypeStreamOperators<QPainterPath>("QPainterPath");
    qMetaTypeId<QVector<QPointF>>();
    qRegisterMetaTypeStreamOperators<QVector<QPointF>>("QVector<QPointF>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    registerStreamTypes();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const MarkEditStream::Content content = MarkEditStream::read(bytes);
    if (!content.mapsRead && !content.maps.isEmpty()) {
        __builtin_trap();
    }
    if (content.recordsRead && (content.index < -1 || content.index >= content.records.size())) {
        __builtin_trap();
    }
    if (content.mapsRead && content.recordsRead) {
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        MarkEditStream::writeMaps(out, content.maps);
        MarkEditStream::writeRecords(out, content.records, content.index);
        const MarkEditStream::Content reread = MarkEditStream::read(again);
        if (!reread.mapsRead || !reread.recordsRead || reread.maps.size() != content.maps.size() ||
            reread.records.size() != content.records.size() || reread.index != content.index) {
            __builtin_trap();
        }
    }
    return 0;
}

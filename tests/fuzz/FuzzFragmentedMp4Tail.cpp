// Fuzz target: the box walk that repairs interrupted recordings. Whatever the bytes, the kept
// ranges lie inside the file in order, the counts add up, and a repaired file is kept whole
// when repaired again.
#include "FuzzSupport.h"

#include "platform/media/avcodec/JuxMp4BoxScanner.h"

#include <QBuffer>

namespace {

JuxMp4BoxScanner::Plan planFor(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return JuxMp4BoxScanner(buffer).plan();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const JuxMp4BoxScanner::Plan plan = planFor(bytes);
    qint64 end = 0;
    qint64 kept = 0;
    for (const auto& range : plan.keep) {
        VELMO_FUZZ_CHECK(range.offset >= end && range.size >= 8);
        VELMO_FUZZ_CHECK(range.offset + range.size <= bytes.size());
        end = range.offset + range.size;
        kept += range.size;
    }
    VELMO_FUZZ_CHECK(plan.droppedBytes == bytes.size() - kept);
    VELMO_FUZZ_CHECK(plan.usable == (plan.fragments > 0));
    if (plan.usable) {
        QByteArray repaired;
        for (const auto& range : plan.keep) {
            repaired += bytes.mid(static_cast<int>(range.offset), static_cast<int>(range.size));
        }
        const JuxMp4BoxScanner::Plan again = planFor(repaired);
        VELMO_FUZZ_CHECK(again.usable && again.fragments == plan.fragments && again.droppedBytes == 0);
    }
    return 0;
}

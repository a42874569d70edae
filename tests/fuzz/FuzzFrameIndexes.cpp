// Fuzz target: the tick-to-picture map beside a screen video. Any bytes give either the entries
// that the bytes really hold (never more than declared, never invented) or one of the two
// rejection texts.
#include "FuzzSupport.h"

#include "movie/playback/FrameIndexReader.h"

#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const FrameIndexReader::Result result = FrameIndexReader::read(bytes);
    if (!result.ok) {
        VELMO_FUZZ_CHECK(result.entries.isEmpty());
        VELMO_FUZZ_CHECK(result.error.startsWith(QLatin1String("Unsupported frame index file version: "))
                         || result.error.startsWith(QLatin1String("Invalid frame count in file: ")));
        return 0;
    }
    VELMO_FUZZ_CHECK(result.declaredCount >= 1 && result.declaredCount <= FrameIndexReader::MaxCount);
    const qint64 held = qMin<qint64>(result.declaredCount, (bytes.size() - 8) / 4);
    VELMO_FUZZ_CHECK(result.entries.size() == held);
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i < result.entries.size(); ++i) {
        VELMO_FUZZ_CHECK(result.entries.at(i) == qFromBigEndian<qint32>(raw + 8 + 4 * i));
    }
    return 0;
}

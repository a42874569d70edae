// Fuzz target: joining WAV segments read from disk. The input is cut at "|#|" into up to four
// segment files. A join that succeeds leaves a canonical WAV whose sizes match its length and
// whose samples are those of every usable segment in order; one that fails leaves every segment.
#include "movie/record/WavHeader.h"
#include "movie/record/WavSegmentMerger.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QTemporaryDir dir;
    QStringList segments;
    QByteArray expected;
    int from = 0;
    while (from <= bytes.size() && segments.size() < 4) {
        int cut = bytes.indexOf("|#|", from);
        if (cut < 0 || segments.size() == 3)
            cut = bytes.size();
        const QByteArray piece = bytes.mid(from, cut - from);
        const QString path = dir.filePath(QStringLiteral("s_part%1.wav").arg(segments.size()));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(piece) != piece.size())
            __builtin_trap();
        segments << path;
        if (WavHeader::isCanonical(piece.left(WavHeader::kSize)))
            expected += piece.mid(WavHeader::kSize);
        from = cut + 3;
    }
    const QString target = dir.filePath(QStringLiteral("s.wav"));
    const WavSegmentMerger merger({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                   QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                                   QStringLiteral("i")});
    const int count = segments.size();
    if (count < 2)
        return 0;
    if (merger.merge(segments, target)) {
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            __builtin_trap();
        const QByteArray joined = file.readAll();
        if (!WavHeader::isCanonical(joined) || joined.mid(WavHeader::kSize) != expected
            || WavHeader::build({}, quint64(expected.size())).mid(40, 4) != joined.mid(40, 4)
            || WavHeader::build({}, quint64(expected.size())).mid(4, 4) != joined.mid(4, 4))
            __builtin_trap();
    } else {
        for (const QString& segment : segments) {
            if (!QFile::exists(segment))
                __builtin_trap();
        }
    }
    return 0;
}

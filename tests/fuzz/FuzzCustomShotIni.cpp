// Fuzz target: the custom screenshot's last parameters, "CustomScreenshot.int". Whatever the
// file holds, the record read stays within the editor's limits and a delay of 0 to 60 s.
#include "FuzzSupport.h"

#include "screenshot/custom/CustomShotLastParameters.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir* fuzzFolder()
{
    static QTemporaryDir dir;
    return &dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new name each run: QSettings keeps a parsed file per path and may not see a rewrite
    // within the same second.
    static quint64 runs = 0;
    const QString path = fuzzFolder()->filePath(QStringLiteral("CustomScreenshot-%1.int").arg(++runs));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(velmo_fuzz::inputBytes(data, size));
    }
    const PresetShotRect p = CustomShotLastParameters::read(path);
    VELMO_FUZZ_CHECK(p.delayMs >= 0 && p.delayMs <= PresetShotRect::kMaxDelayMs);
    VELMO_FUZZ_CHECK(p.size.width() >= 0 && p.size.width() <= PresetShotRect::kMaxSide);
    VELMO_FUZZ_CHECK(p.size.height() >= 0 && p.size.height() <= PresetShotRect::kMaxSide);
    VELMO_FUZZ_CHECK(qAbs(p.position.x()) <= PresetShotRect::kMaxCoordinate);
    VELMO_FUZZ_CHECK(qAbs(p.position.y()) <= PresetShotRect::kMaxCoordinate);
    VELMO_FUZZ_CHECK(!p.isFixedRatio || (p.hasSize && p.size.width() > 0 && p.size.height() > 0));
    // Written and read again, the record is the same.
    CustomShotLastParameters::write(path, p);
    VELMO_FUZZ_CHECK(CustomShotLastParameters::read(path).sameValues(p));
    QFile::remove(path);
    return 0;
}

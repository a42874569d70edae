// Fuzz target: the stored preset list "PresetShotRects.List" read back. Whatever the settings
// file holds, each preset reads within its limits, and written back reads as itself.
#include "FuzzSupport.h"

#include "screenshot/custom/PresetShotRect.h"

#include <QJsonArray>
#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(velmo_fuzz::inputBytes(data, size));
    QJsonArray array = doc.array();
    if (doc.isObject()) {
        array.append(doc.object());
    }
    for (const QJsonValue& value : array) {
        const PresetShotRect p = PresetShotRect::fromJson(value.toObject());
        VELMO_FUZZ_CHECK(p.delayMs >= 0 && p.delayMs <= PresetShotRect::kMaxDelayMs);
        VELMO_FUZZ_CHECK(!p.hasSize || (p.size.width() > 0 && p.size.height() > 0));
        VELMO_FUZZ_CHECK(p.hasSize || !p.isFixedRatio);
        VELMO_FUZZ_CHECK(!(p.hasSize || p.hasPosition) || p.isValid());
        const PresetShotRect again = PresetShotRect::fromJson(p.toJson());
        VELMO_FUZZ_CHECK(again == p);
        VELMO_FUZZ_CHECK(again.toJson() == p.toJson());
    }
    return 0;
}

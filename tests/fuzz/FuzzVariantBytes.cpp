// Fuzz target: the variant-list and variant-map bytes of pin data and screenshot history, with
// the stream types of pin data registered. Damaged bytes give an empty container; what was read,
// written again, reads back to the same bytes.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "base/StreamMetaTypes.h"
#include "utils/VariantBytes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    // Stored values may hold images and other GUI types.
    velmo_fuzz::ensureGuiApplication();
    RegisterStreamMetaTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray bytes = velmo_fuzz::inputBytes(data + 1, size - 1);
    if (data[0] & 1) {
        const QVariantMap map = toQVariantMap(bytes);
        if (!map.isEmpty()) {
            const QByteArray written = toQByteArray(map);
            VELMO_FUZZ_CHECK(toQByteArray(toQVariantMap(written)) == written);
        }
    } else {
        const QVariantList list = toQVariantList(bytes);
        if (!list.isEmpty()) {
            const QByteArray written = toQByteArray(list);
            VELMO_FUZZ_CHECK(toQByteArray(toQVariantList(written)) == written);
        }
    }
    return 0;
}

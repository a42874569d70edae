// Fuzz target: the clipboard's "VelmoData" JSON. Whatever another program put there reads as
// metadata, and that metadata written back reads as itself.
#include "FuzzSupport.h"

#include "utils/ClipMetaData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ClipMetaData meta = ClipMetaData::fromJson(velmo_fuzz::inputBytes(data, size));
    const QByteArray written = meta.toJson();
    const ClipMetaData again = ClipMetaData::fromJson(written);
    VELMO_FUZZ_CHECK(again == meta);
    VELMO_FUZZ_CHECK(again.toJson() == written);
    return 0;
}

// Fuzz target: avatar bytes from the network. The decoder takes only web formats and never
// returns (or allocates for) more than a few megapixels: larger images come back scaled to the
// square asked for, or not at all.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "auth/pages/AvatarImageDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    velmo_fuzz::ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    for (int side : {50, 0}) {
        const QImage image = JuxAuth::decodeAvatarImage(bytes, side);
        if (image.isNull()) {
            continue;
        }
        const qint64 pixels = qint64(image.width()) * image.height();
        VELMO_FUZZ_CHECK(pixels <= 2048LL * 2048LL);
    }
    return 0;
}

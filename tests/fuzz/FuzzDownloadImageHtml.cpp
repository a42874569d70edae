// Fuzz target: the clipboard HTML of a copied web image and "data:" addresses. An address is
// only given for a lone image, and a decoded data address stays within its limit.
#include "FuzzSupport.h"

#include "pins/DownloadImageHtml.h"

#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    bool lone = false;
    const QString address = DownloadImageHtml::loneImageAddress(text, &lone);
    VELMO_FUZZ_CHECK(lone || address.isEmpty());
    if (!address.isEmpty()) {
        DownloadImageHtml::decodeAddress(address);
    }
    QByteArray bytes;
    if (DownloadImageHtml::decodeDataUrl(text, 64, &bytes)) {
        VELMO_FUZZ_CHECK(!bytes.isEmpty() && bytes.size() <= 64);
    }
    return 0;
}

// Fuzz target: the sidecar of a part file left by an earlier download. A sidecar that reads has
// sizes and an URL index in range, and written again it reads as itself.
#include "FuzzSupport.h"

#include "download/DownloadSidecar.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DownloadSidecar sidecar;
    if (!DownloadSidecar::fromJson(velmo_fuzz::inputBytes(data, size), &sidecar)) {
        return 0;
    }
    VELMO_FUZZ_CHECK(sidecar.totalBytes >= -1 && sidecar.downloadedBytes >= 0);
    VELMO_FUZZ_CHECK(sidecar.currentUrlIndex >= -1 && sidecar.currentUrlIndex < sidecar.urlList.size());
    DownloadSidecar again;
    VELMO_FUZZ_CHECK(DownloadSidecar::fromJson(sidecar.toJson(), &again));
    VELMO_FUZZ_CHECK(again == sidecar);
    return 0;
}

// Fuzz target: the sealed settings file (".bin2") and its payload. A file that opens holds at
// most 64 valid entries, and they seal and open again unchanged.
#include "FuzzSupport.h"

#include "auth/storage/SealedSettingsFile.h"

using namespace JuxAuth;

namespace {

const QByteArray kMasterKey(32, 'M');

void checkRoundTrip(const SettingsMap& settings)
{
    VELMO_FUZZ_CHECK(ValidateSettings(settings));
    QByteArray file;
    VELMO_FUZZ_CHECK(SealedSettingsFile::build(settings, kMasterKey, file));
    SettingsMap again;
    VELMO_FUZZ_CHECK(SealedSettingsFile::parse(file, kMasterKey, again));
    VELMO_FUZZ_CHECK(again == settings);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = velmo_fuzz::inputBytes(data, size);
    SettingsMap settings;
    if (SealedSettingsFile::parse(input, kMasterKey, settings)) {
        checkRoundTrip(settings);
    }
    if (SealedSettingsFile::DeserializeSettings(input, settings)) {
        checkRoundTrip(settings);
    }
    return 0;
}

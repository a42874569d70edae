// Fuzz target: the login data file (".bin3") and the JSON it seals. Whatever the bytes, a file
// that opens holds settings within the store's limits, and settings sealed again read the same.
#include "FuzzSupport.h"

#include "auth/storage/LoginDataFile.h"

using namespace JuxAuth;

namespace {

const QByteArray kKey(32, 'K');

void checkRoundTrip(const SettingsMap& settings)
{
    VELMO_FUZZ_CHECK(ValidateSettings(settings));
    QByteArray file;
    VELMO_FUZZ_CHECK(LoginDataFile::seal(LoginDataFile::encodeSettings(settings), LoginDataFile::KeySource::KeyRing,
                                         kKey, file));
    QByteArray json;
    VELMO_FUZZ_CHECK(LoginDataFile::open(file, kKey, json));
    SettingsMap again;
    VELMO_FUZZ_CHECK(LoginDataFile::decodeSettings(json, again));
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
    // As a whole file sealed under the key.
    QByteArray json;
    if (LoginDataFile::open(input, kKey, json)) {
        SettingsMap settings;
        if (LoginDataFile::decodeSettings(json, settings)) {
            checkRoundTrip(settings);
        }
    }
    // As the sealed JSON itself.
    SettingsMap settings;
    if (LoginDataFile::decodeSettings(input, settings)) {
        checkRoundTrip(settings);
    }
    return 0;
}

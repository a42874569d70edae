// Fuzz target: the oldest binary login data (".bin"). What reads holds only session keys.
#include "FuzzSupport.h"

#include "auth/storage/LegacyLoginData.h"

using namespace JuxAuth;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The machine key the seeds were written with.
    static const QByteArray machineKey(32, 'm');
    SettingsMap settings;
    const LegacyLoadStatus status = LegacyLoginData::parseBin(velmo_fuzz::inputBytes(data, size), machineKey, settings);
    VELMO_FUZZ_CHECK(status == LegacyLoadStatus::Loaded || settings.isEmpty());
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        VELMO_FUZZ_CHECK(SessionKeyNames().contains(it.key()));
    }
    return 0;
}

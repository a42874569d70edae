// Fuzz target: the fallback key file ("JXK2"). A key that reads matches its check digest, and
// sealed again it reads as itself.
#include "FuzzSupport.h"

#include "auth/storage/FallbackKeyFile.h"

using namespace JuxAuth;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString name = QStringLiteral("VelmoSecureStorageKey");
    static const QByteArray userKey(32, 'U');
    const auto localKey = [] { return userKey; };
    QByteArray key;
    if (!FallbackKeyFile::readKey(velmo_fuzz::inputBytes(data, size), name, localKey, key)) {
        VELMO_FUZZ_CHECK(key.isEmpty());
        return 0;
    }
    const QByteArray again = FallbackKeyFile::build(name, key, userKey);
    VELMO_FUZZ_CHECK(!again.isEmpty() && !again.contains(key));
    QByteArray back;
    VELMO_FUZZ_CHECK(FallbackKeyFile::readKey(again, name, localKey, back));
    VELMO_FUZZ_CHECK(back == key);
    return 0;
}

// Fuzz target: the stored form of the user's own translation key ("service|appId|secretKey|flags",
// three texts sealed under the local key). Whatever the configuration file holds reads as a key,
// and that key written back is the stored form and reads as itself.
#include "FuzzSupport.h"

#include "translation/TranslateKeyData.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    // The local key lives in the user's configuration folder: a fresh one for the run.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/velmo-fuzz-translate-key-XXXXXX"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stored = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    const TranslateKeyData key = parseTranslateKey(stored);
    if (stored.split(QLatin1Char('|')).size() != 4) {
        VELMO_FUZZ_CHECK(key == TranslateKeyData());
    }
    const QString written = formatTranslateKey(key);
    VELMO_FUZZ_CHECK(written.split(QLatin1Char('|')).size() == 4);
    VELMO_FUZZ_CHECK(isStoredTranslateKeyForm(written));
    VELMO_FUZZ_CHECK(parseTranslateKey(written) == key);
    return 0;
}

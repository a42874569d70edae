// Fuzz target: the oldest login data as an INI file. What reads holds only session keys.
#include "FuzzSupport.h"

#include "auth/storage/LegacyLoginData.h"

#include <QFile>
#include <QTemporaryDir>

using namespace JuxAuth;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QByteArray machineKey(32, 'm');
    // A new name each run: QSettings keeps what it parsed per path.
    static quint64 runs = 0;
    const QString path = folder.filePath(QStringLiteral("LoginData-%1").arg(++runs));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return 0;
        }
        file.write(velmo_fuzz::inputBytes(data, size));
    }
    SettingsMap settings;
    const LegacyLoadStatus status = LegacyLoginData::readIni(path, machineKey, settings);
    VELMO_FUZZ_CHECK(status == LegacyLoadStatus::Loaded || settings.isEmpty());
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        VELMO_FUZZ_CHECK(SessionKeyNames().contains(it.key()));
    }
    QFile::remove(path);
    return 0;
}

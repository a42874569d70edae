// Fuzz target: a registry hive file as found on disk. Any content can be walked and read; a
// write then works, keeps every key that was there, and a hive that was no JSON object is kept
// aside byte for byte.
#include "FuzzSupport.h"

#include "platform/desktop/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QTemporaryDir>

using velmo::platform::RegistryStore;

namespace {

QTemporaryDir* folder()
{
    // An object, not one made with new: the folder goes at exit.
    static QTemporaryDir dir([]() -> QString {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return base + QStringLiteral("/velmo-fuzz-registry-XXXXXX");
    }());
    return &dir;
}

void walk(const RegistryStore& store, const QString& key, int depth, int* budget)
{
    if (depth > 8 || --*budget < 0) {
        return;
    }
    for (const QString& name : store.valueNames(key)) {
        store.value(key, name);
    }
    for (const QString& child : store.subKeys(key)) {
        const QString path = key + QLatin1Char('\\') + child;
        // A name holding a separator is not reachable by path; everything else is.
        if (!child.contains(QLatin1Char('/')) && !child.contains(QLatin1Char('\\')) && !child.isEmpty()) {
            VELMO_FUZZ_CHECK(store.keyExists(path));
        }
        walk(store, path, depth + 1, budget);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    VELMO_FUZZ_CHECK(folder()->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const QString dir = folder()->path();
    const QString hive = dir + QStringLiteral("/HKEY_CURRENT_USER.json");
    QFile::remove(hive + QStringLiteral(".damaged"));
    {
        QFile file(hive);
        VELMO_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    RegistryStore store(dir);
    int budget = 40;
    walk(store, QStringLiteral("HKEY_CURRENT_USER"), 0, &budget);

    const QStringList before = store.subKeys(QStringLiteral("HKCU"));
    VELMO_FUZZ_CHECK(store.setValue(QStringLiteral("HKCU\\Software\\Fuzz"), QStringLiteral("v"), 42));
    VELMO_FUZZ_CHECK(store.value(QStringLiteral("HKEY_CURRENT_USER/software/FUZZ"), QStringLiteral("V")).toInt() == 42);

    const QStringList after = store.subKeys(QStringLiteral("HKCU"));
    for (const QString& key : before) {
        VELMO_FUZZ_CHECK(after.contains(key));
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        QFile aside(hive + QStringLiteral(".damaged"));
        VELMO_FUZZ_CHECK(aside.open(QIODevice::ReadOnly) && aside.readAll() == bytes);
    }
    return 0;
}

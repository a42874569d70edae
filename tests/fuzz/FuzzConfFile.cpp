// Fuzz target: the configuration file "VelmoConfig.json" as found on disk. A file that is no
// JSON object is kept aside byte for byte; one that loads, dumped and loaded into a fresh store,
// gives the same dump.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "FuzzConfStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

QTemporaryDir* confFolder()
{
    // An object, not one made with new: the folder goes at exit.
    static QTemporaryDir dir([]() -> QString {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return base + QStringLiteral("/velmo-fuzz-conf-XXXXXX");
    }());
    return &dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    velmo_fuzz::ensureGuiApplication();
    VELMO_FUZZ_CHECK(confFolder()->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    QDir dir(confFolder()->path());
    for (const QString& name : dir.entryList(QDir::Files)) {
        dir.remove(name);
    }
    const QString path = dir.filePath(QStringLiteral("VelmoConfig.json"));
    {
        QFile file(path);
        VELMO_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    FuzzConfStore first;
    first.store.setLocalSaveFile(path);
    first.store.loadLocalConfFile();
    VELMO_FUZZ_CHECK(first.store.isLoaded());

    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        const QStringList kept = dir.entryList({QStringLiteral("VelmoConfig.corrupt-*")}, QDir::Files);
        VELMO_FUZZ_CHECK(kept.size() == 1);
        QFile aside(dir.filePath(kept.first()));
        VELMO_FUZZ_CHECK(aside.open(QIODevice::ReadOnly) && aside.readAll() == bytes);
        return 0;
    }

    const QJsonObject dump = first.store.dumpConf(ConfStorage::DumpLocal);
    FuzzConfStore second;
    second.store.loadConf(dump, ConfStorage::LoadLocal);
    second.store.loadPresetDynamicConf();
    VELMO_FUZZ_CHECK(second.store.dumpConf(ConfStorage::DumpLocal) == dump);
    return 0;
}

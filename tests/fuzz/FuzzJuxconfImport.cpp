// Fuzz target: importing a ".juxconf" settings file. A file that is no JSON object changes
// nothing; one that imports, exported and imported into a fresh store, gives the same export.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "FuzzConfStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    velmo_fuzz::ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    FuzzConfStore first;
    first.store.loadPresetDynamicConf();
    const QJsonObject before = first.store.dumpConf(ConfStorage::DumpExport);
    if (!first.store.loadConf(text, ConfStorage::LoadImport)) {
        VELMO_FUZZ_CHECK(first.store.dumpConf(ConfStorage::DumpExport) == before);
        return 0;
    }
    const QJsonObject exported = first.store.dumpConf(ConfStorage::DumpExport);
    FuzzConfStore second;
    second.store.loadPresetDynamicConf();
    second.store.loadConf(exported, ConfStorage::LoadImport);
    VELMO_FUZZ_CHECK(second.store.dumpConf(ConfStorage::DumpExport) == exported);
    return 0;
}

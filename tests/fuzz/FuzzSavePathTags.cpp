// Fuzz target: the stored folder tags of the save window ("SaveDialog.PathTags", one "name|path"
// string per line of the input). Every tag read has no "|" in its name or path, and written back
// and read again the tags are the same.
#include "FuzzSupport.h"

#include "saving/SavePathTagStore.h"

#include <QString>
#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList stored = QString::fromUtf8(velmo_fuzz::inputBytes(data, size)).split(QLatin1Char('\n'));
    const auto tags = ParseSavePathTags(stored);
    VELMO_FUZZ_CHECK(tags.size() <= stored.size());
    for (const auto& tag : tags) {
        VELMO_FUZZ_CHECK(!tag.first.contains(QLatin1Char('|')) && !tag.second.contains(QLatin1Char('|')));
    }
    VELMO_FUZZ_CHECK(ParseSavePathTags(FormatSavePathTags(tags)) == tags);
    return 0;
}

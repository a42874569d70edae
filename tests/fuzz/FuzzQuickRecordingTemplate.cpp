// Fuzz target: the quick recording's save template. The result is empty or ends in ".mp4" (any
// case), is its own result again, keeps the folder part, and a template that expanded before
// still expands to a path ending in ".mp4".
#include "FuzzSupport.h"

#include <algorithm>

#include "recording/QuickRecordingTemplate.h"
#include "utils/FormattedPath.h"

#include <QString>

namespace {

QString folderPart(const QString& path)
{
    const int cut = int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
    return path.left(cut + 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString pattern = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    const QString path = QuickRecordingTemplate::enforceMp4(pattern);
    if (path.isEmpty()) {
        return 0;
    }
    VELMO_FUZZ_CHECK(path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive));
    VELMO_FUZZ_CHECK(QuickRecordingTemplate::enforceMp4(path) == path);
    VELMO_FUZZ_CHECK(folderPart(path) == folderPart(pattern.trimmed()));
    QString before;
    parseFormattedPath(pattern.trimmed(), nullptr, &before);
    if (before.isEmpty()) {
        QString after;
        const QString expanded = parseFormattedPath(path, nullptr, &after);
        VELMO_FUZZ_CHECK(after.isEmpty());
        VELMO_FUZZ_CHECK(expanded.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive));
    }
    return 0;
}

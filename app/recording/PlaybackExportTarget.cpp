#include "PlaybackExportTarget.h"

#include "utils/SaveFileFormats.h"

#include <iterator>

namespace PlaybackExportTarget {

namespace {

struct FormatNames
{
    int format;
    const char* suffix;
    const char* filter;
    const char* event;
};

// The formats the window offers; the first also stands for any other value.
constexpr FormatNames kFormats[] = {
    {0, "mp4", "MP4 (*.mp4)", "MP4"},
    {1, "gif", "GIF (*.gif)", "GIF"},
    {3, "webp", "WEBP (*.webp)", "WEBP"},
};

const FormatNames* namesOf(int format)
{
    for (const FormatNames& names : kFormats) {
        if (names.format == format) {
            return &names;
        }
    }
    return nullptr;
}

} // namespace

QString formatSuffix(int format)
{
    const FormatNames* names = namesOf(format);
    return QString::fromLatin1((names ? names : &kFormats[0])->suffix);
}

QString dialogFilter(int format)
{
    const FormatNames* names = namesOf(format);
    return QString::fromLatin1((names ? names : &kFormats[0])->filter);
}

QString eventName(int format)
{
    const FormatNames* names = namesOf(format);
    return names ? QString::fromLatin1(names->event) : QStringLiteral("Unknown");
}

QStringList dialogFilters()
{
    QStringList filters;
    for (const FormatNames& names : kFormats) {
        filters << QString::fromLatin1(names.filter);
    }
    return filters;
}

int filterIndex(int format)
{
    for (int i = 0; i < int(std::size(kFormats)); ++i) {
        if (kFormats[i].format == format) {
            return i;
        }
    }
    return 0;
}

int formatOfFilter(int index)
{
    return index >= 0 && index < int(std::size(kFormats)) ? kFormats[index].format : kFormats[0].format;
}

int formatOfPath(const QString& path, int fallback)
{
    const int index = SaveFileFormats::formatOfSuffix(dialogFilters(), SaveFileFormats::typedSuffix(path));
    return index >= 0 ? formatOfFilter(index) : fallback;
}

int qualityValue(int level)
{
    switch (level) {
    case 0:
        return 0;
    case 2:
        return 100;
    default:
        return 55;
    }
}

QString withFileSuffix(const QString& path, const QString& suffix)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot at the start of the file name marks a hidden file, not a suffix.
    const QString stem = dot > slash + 1 ? path.left(dot) : path;
    return stem + QLatin1Char('.') + suffix;
}

} // namespace PlaybackExportTarget

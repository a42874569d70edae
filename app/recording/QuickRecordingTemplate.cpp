#include "recording/QuickRecordingTemplate.h"

#include <algorithm>

namespace QuickRecordingTemplate {

QString enforceMp4(const QString& pattern)
{
    const QString path = pattern.trimmed();
    const int nameStart = int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')))) + 1;
    if (nameStart >= path.size()) {
        return QString();
    }
    // Dots before the last $ or % belong to a format or a variable that expands later.
    const int expandEnd =
        int(std::max(path.lastIndexOf(QLatin1Char('$')), path.lastIndexOf(QLatin1Char('%'))));
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const bool hasExtension = dot > nameStart && dot > expandEnd;
    if (!hasExtension) {
        return path + QStringLiteral(".mp4");
    }
    if (path.mid(dot + 1).compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0) {
        return path;
    }
    return path.left(dot) + QStringLiteral(".mp4");
}

} // namespace QuickRecordingTemplate

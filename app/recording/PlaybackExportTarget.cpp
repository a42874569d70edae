#include "PlaybackExportTarget.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace PlaybackExportTarget {

QString formatSuffix(int format)
{
    switch (format) {
    case 1:
        return QStringLiteral("gif");
    case 3:
        return QStringLiteral("webp");
    default:
        return QStringLiteral("mp4");
    }
}

QString dialogFilter(int format)
{
    switch (format) {
    case 1:
        return QStringLiteral("GIF (*.gif)");
    case 3:
        return QStringLiteral("WEBP (*.webp)");
    default:
        return QStringLiteral("MP4 (*.mp4)");
    }
}

QString eventName(int format)
{
    switch (format) {
    case 0:
        return QStringLiteral("MP4");
    case 1:
        return QStringLiteral("GIF");
    case 3:
        return QStringLiteral("WEBP");
    default:
        return QStringLiteral("Unknown");
    }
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

QString reserveSibling(const QString& target)
{
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() +
                        QStringLiteral(".XXXXXX.") + info.suffix());
    file.setAutoRemove(false);
    if (!file.open()) {
        qWarning() << "[PlaybackExportTarget::reserveSibling] Cannot create a file beside the target:"
                   << file.errorString();
        return QString();
    }
    return file.fileName();
}

bool replaceWith(const QString& finished, const QString& target)
{
    // rename() replaces an existing target atomically; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) == 0) {
        return true;
    }
    qWarning() << "[PlaybackExportTarget::replaceWith] Cannot move the export into place";
    QFile::remove(finished);
    return false;
}

} // namespace PlaybackExportTarget

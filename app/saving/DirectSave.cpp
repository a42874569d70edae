#include "saving/DirectSave.h"

#include "utils/ImageOutputExif.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString MakeUniqueFilePath(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return path;
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
}

QString DirectSaveImage(const QImage& image, const QString& pattern, FileSaveConflict conflict,
                        const FormattedPathResolver& resolver, QString* error)
{
    QString reason;
    QString path = parseFormattedPath(pattern, resolver, &reason);
    if (path.isEmpty()) {
        *error = reason;
        return {};
    }
    if (image.isNull()) {
        *error = QCoreApplication::translate("DirectSave", "The image is empty");
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QCoreApplication::translate("DirectSave", "The folder cannot be created");
        return {};
    }
    if (conflict == FileSaveConflict::AddNumericSuffix) {
        path = MakeUniqueFilePath(path);
    }
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toLower();
    QString encodeError;
    const QByteArray bytes = EncodeImageOutput(image, format.isEmpty() ? QByteArray("png") : format, 100,
                                               false, &encodeError, QDateTime::currentDateTime());
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        qWarning().noquote() << "[DirectSaveImage] Failed to save image" << describePathForLog(path);
        *error = encodeError.isEmpty()
                     ? QCoreApplication::translate("DirectSave", "The file cannot be written")
                     : encodeError;
        return {};
    }
    return path;
}

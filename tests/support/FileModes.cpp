#include "support/FileModes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace velmo::test {

FileMode fileModeOf(const QString& path)
{
    struct stat st = {};
    FileMode e;
    e.path = path;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        e.mode = st.st_mode & 07777;
        e.folder = S_ISDIR(st.st_mode);
        e.link = S_ISLNK(st.st_mode);
    }
    return e;
}

QList<FileMode> fileModesBelow(const QString& path)
{
    QList<FileMode> out{fileModeOf(path)};
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        out << fileModeOf(it.next());
    }
    return out;
}

bool writeFileWithMode(const QString& path, const QByteArray& content, unsigned mode)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    file.close();
    return written && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QString notPrivate(const QList<FileMode>& entries)
{
    QString out;
    for (const FileMode& e : entries) {
        if (e.link || e.mode != (e.folder ? 0700u : 0600u)) {
            out += QStringLiteral("%1 %2%3\n")
                       .arg(e.mode, 4, 8, QLatin1Char('0'))
                       .arg(e.path, e.link ? " (a link)" : "");
        }
    }
    return out;
}

} // namespace velmo::test

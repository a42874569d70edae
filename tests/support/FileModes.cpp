#include "support/FileModes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <sys/stat.h>

namespace velmo::test {

namespace {

// Empty when the entry is not there (any more).
std::optional<FileMode> lookAt(const QString& path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    FileMode e;
    e.path = path;
    e.mode = st.st_mode & 07777;
    e.folder = S_ISDIR(st.st_mode);
    e.link = S_ISLNK(st.st_mode);
    return e;
}

} // namespace

FileMode fileModeOf(const QString& path)
{
    FileMode missing;
    missing.path = path;
    return lookAt(path).value_or(missing);
}

QList<FileMode> fileModesBelow(const QString& path)
{
    // A running program's files come and go (a store's temporary file renamed over the store): one
    // gone between its listing and its look is no longer kept, and is left out.
    QList<FileMode> out;
    const auto add = [&out](const QString& entry) {
        if (const std::optional<FileMode> e = lookAt(entry)) {
            out << *e;
        }
    };
    add(path);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        add(it.next());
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

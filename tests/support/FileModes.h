#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmo::test {

// An entry of a folder tree as lstat tells it: its permission bits, and whether it is a folder or
// a link (never followed).
struct FileMode
{
    QString path;
    unsigned mode = 0;
    bool folder = false;
    bool link = false;
};

FileMode fileModeOf(const QString& path);
// The entry and everything below it, as far as it is still there when looked at.
QList<FileMode> fileModesBelow(const QString& path);
// Writes the file (its folders made as needed) and gives it the mode; false when that failed.
bool writeFileWithMode(const QString& path, const QByteArray& content, unsigned mode);
// The entries that are not a folder 0700 or a file 0600 (links among them), one a line.
QString notPrivate(const QList<FileMode>& entries);

} // namespace velmo::test

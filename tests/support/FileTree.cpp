#include "support/FileTree.h"

#include <QDirIterator>
#include <QFile>

namespace velmo::test {

QByteArray allFileBytesUnder(const QString& folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            all += file.readAll();
        }
    }
    return all;
}

} // namespace velmo::test

#include "tablerec/XlsxZipPackage.h"

namespace XlsxZipPackage {

QString normalizePartPath(const QString& path)
{
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    int start = 0;
    while (start < normal.size() && normal.at(start) == QLatin1Char('/')) {
        ++start;
    }
    return normal.mid(start);
}

ReadResult read(const QByteArray& bytes, QMap<QString, QByteArray>* files)
{
    files->clear();
    QList<QPair<QString, QByteArray>> entries;
    const ReadResult result = readEntries(bytes, &entries);
    for (const auto& entry : entries) {
        files->insert(normalizePartPath(entry.first), entry.second);
    }
    return result;
}

QByteArray write(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel)
{
    return writeEntries(entries, deflateLevel);
}

} // namespace XlsxZipPackage

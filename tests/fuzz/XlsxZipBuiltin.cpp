// The XLSX container's codec compiled into the fuzz target instead of loaded at run time.
#include "tablerec/XlsxZipPackage.h"

namespace XlsxZipPackage {

ReadResult readWithLibzip(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* files);
QByteArray writeWithLibzip(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel);

ReadResult readEntries(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries)
{
    return readWithLibzip(bytes, entries);
}

QByteArray writeEntries(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel)
{
    return writeWithLibzip(entries, deflateLevel);
}

} // namespace XlsxZipPackage

// The XLSX container's codec compiled into the fuzz target instead of loaded at run time.
#include "tablerec/XlsxZipPackage.h"

namespace XlsxZipPackage {

ReadResult readEntries(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries)
{
    return XlsxZipCodec::readWithLibzip(bytes, entries);
}

QByteArray writeEntries(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel)
{
    return XlsxZipCodec::writeWithLibzip(entries, deflateLevel);
}

} // namespace XlsxZipPackage

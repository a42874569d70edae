#include "tablerec/XlsxZipPackage.h"

#include "platform/kits/OnDemandLibrary.h"

namespace XlsxZipPackage {

ReadResult readEntries(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries)
{
    using Read = int (*)(const QByteArray&, QList<QPair<QString, QByteArray>>*);
    static const auto read = reinterpret_cast<Read>(OnDemandLibrary::resolve("VelmoXlsxZip", "velmoXlsxZipRead"));
    entries->clear();
    return read ? ReadResult(read(bytes, entries)) : ReadResult::NotZip;
}

QByteArray writeEntries(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel)
{
    using Write = void (*)(const QList<QPair<QString, QByteArray>>&, int, QByteArray*);
    static const auto write =
        reinterpret_cast<Write>(OnDemandLibrary::resolve("VelmoXlsxZip", "velmoXlsxZipWrite"));
    QByteArray package;
    if (write) {
        write(entries, deflateLevel, &package);
    }
    return package;
}

} // namespace XlsxZipPackage

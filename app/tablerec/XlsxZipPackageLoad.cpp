#include "tablerec/XlsxZipPackage.h"

#include "platform/kits/OnDemandLibrary.h"

namespace XlsxZipPackage {

ReadResult readEntries(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries)
{
    static const auto read = reinterpret_cast<XlsxZipCodec::ReadEntry>(
        OnDemandLibrary::resolve(XlsxZipCodec::kLibrary, XlsxZipCodec::kReadEntry));
    entries->clear();
    return read ? ReadResult(read(bytes, entries)) : ReadResult::NotZip;
}

QByteArray writeEntries(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel)
{
    static const auto write = reinterpret_cast<XlsxZipCodec::WriteEntry>(
        OnDemandLibrary::resolve(XlsxZipCodec::kLibrary, XlsxZipCodec::kWriteEntry));
    QByteArray package;
    if (write) {
        write(entries, deflateLevel, &package);
    }
    return package;
}

} // namespace XlsxZipPackage

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The zip container of XLSX packages on libzip (XlsxZipCodec.cpp): the library VelmoXlsxZip,
// loaded at the first package (libzip links OpenSSL's libcrypto, which a start would otherwise
// map), with the limits it reads within and the entry points its loader resolves. Reading refuses
// archives that would inflate beyond the limits before a byte is inflated: the central
// directory's sizes are checked first, and an entry that inflates to more than it declared is cut
// off there.
namespace XlsxZipCodec {

constexpr qint64 kMaxEntryBytes = 256LL * 1024 * 1024;
constexpr qint64 kMaxTotalBytes = 1024LL * 1024 * 1024;
constexpr qint64 kMaxEntries = 10000;

enum class ReadResult
{
    Ok,
    NotZip,
    TooLarge,
};

// Entries in the archive's order by their stored names.
ReadResult readWithLibzip(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries);
// Empty bytes when libzip fails; deflateLevel 1 (fastest) to 9 (smallest), 0 libzip's default.
QByteArray writeWithLibzip(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel);

constexpr char kLibrary[] = "VelmoXlsxZip";
// The loaded library's entry points, over the two above (a ReadResult as an int).
constexpr char kReadEntry[] = "velmoXlsxZipRead";
constexpr char kWriteEntry[] = "velmoXlsxZipWrite";
using ReadEntry = int (*)(const QByteArray&, QList<QPair<QString, QByteArray>>*);
using WriteEntry = void (*)(const QList<QPair<QString, QByteArray>>&, int, QByteArray*);

} // namespace XlsxZipCodec

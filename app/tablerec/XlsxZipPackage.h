#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The zip container of an XLSX package, through libzip. Reading refuses archives that would
// inflate beyond the limits below before a byte is inflated: the central directory's sizes are
// checked first, and an entry that inflates to more than it declared is cut off there.
namespace XlsxZipPackage {

constexpr qint64 kMaxEntryBytes = 256LL * 1024 * 1024;
constexpr qint64 kMaxTotalBytes = 1024LL * 1024 * 1024;
constexpr qint64 kMaxEntries = 10000;

enum class ReadResult
{
    Ok,
    NotZip,
    TooLarge,
};

// Every non-directory entry by its normalised path (a later duplicate replaces an earlier one).
ReadResult read(const QByteArray& bytes, QMap<QString, QByteArray>* files);

// A package with the entries in the given order; empty bytes when libzip fails. deflateLevel 1
// (fastest) to 9 (smallest); 0 is libzip's default.
QByteArray write(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel = 0);

// Backslashes become slashes, leading slashes go.
QString normalizePartPath(const QString& path);

// The container's codec on libzip (platform/xlsxzip), which links OpenSSL's libcrypto: loaded at
// the first package (XlsxZipPackageLoad.cpp), not at the start. Entries in the archive's order
// by their stored names; a codec that cannot be loaded reads nothing (NotZip) and writes nothing.
ReadResult readEntries(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries);
QByteArray writeEntries(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel);

} // namespace XlsxZipPackage

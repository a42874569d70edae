#pragma once

#include "platform/xlsxzip/XlsxZipCodec.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The zip container of an XLSX package, through the codec on libzip (XlsxZipCodec, with the limits
// it reads within).
namespace XlsxZipPackage {

using XlsxZipCodec::kMaxEntries;
using XlsxZipCodec::kMaxEntryBytes;
using XlsxZipCodec::kMaxTotalBytes;
using XlsxZipCodec::ReadResult;

// Every non-directory entry by its normalised path (a later duplicate replaces an earlier one).
ReadResult read(const QByteArray& bytes, QMap<QString, QByteArray>* files);

// A package with the entries in the given order; empty bytes when libzip fails. deflateLevel 1
// (fastest) to 9 (smallest); 0 is libzip's default.
QByteArray write(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel = 0);

// Backslashes become slashes, leading slashes go.
QString normalizePartPath(const QString& path);

// The codec loaded at the first package (XlsxZipPackageLoad.cpp), not at the start. Entries in the
// archive's order by their stored names; a codec that cannot be loaded reads nothing (NotZip) and
// writes nothing.
ReadResult readEntries(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* entries);
QByteArray writeEntries(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel);

} // namespace XlsxZipPackage

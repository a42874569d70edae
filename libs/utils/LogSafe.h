#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

// User texts, paths and URLs reach the log only through these descriptions: lengths, suffixes,
// scheme, host and port in clear, everything else as 64-bit FNV-1a hashes. Equal values describe
// equally, so a log still shows that the same file came back without showing which.

// 64-bit FNV-1a of the text's length and code units; long texts hash only their first and last
// 4096 code units, so describing a huge text stays cheap.
JUXUTILS_EXPORT quint64 logTextHash(const QString& text);

// The hash as 16 lower-case hex digits, or "empty" for an empty text.
JUXUTILS_EXPORT QString logTextHashString(const QString& text);

// "charSize=<length> textHash=<hash>"
JUXUTILS_EXPORT QString describeTextForLog(const QString& text);

// "empty", or "nameHash=<hash> suffix=<suffix|none> pathHash=<hash>"; backslashes count as
// separators, so a path describes the same whichever separator it was written with.
JUXUTILS_EXPORT QString describePathForLog(const QString& path);

// "scheme=.. host=.. port=.. pathHash=.. urlHash=..", or "urlHash=<hash> valid=false".
JUXUTILS_EXPORT QString describeUrlForLog(const QUrl& url);

// The hash as 16 lower-case hex digits.
JUXUTILS_EXPORT QString hashToHex(quint64 hash);

// Feeds a text into a running hash: its length, then its units (head and tail of long texts).
JUXUTILS_EXPORT void fnv1aAddText(quint64& state, const QString& text);
// Feeds units start .. start + count - 1, low byte first.
JUXUTILS_EXPORT void fnv1aAddTextRange(quint64& state, const QString& text, int start, int count);

// "empty", or the hash of the bytes' length and content (head and tail of long arrays).
JUXUTILS_EXPORT QString hashBytesForLog(const QByteArray& bytes);

// "empty", or a hash of the object's keys and value types, not of its values.
JUXUTILS_EXPORT QString jsonShapeHashForLog(const QJsonObject& object);

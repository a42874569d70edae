#pragma once

#include "modelrunner/JuxModelRunner.h"

#include <QByteArray>
#include <QString>

// Where a model's bytes come from and the keys its session is cached under.
namespace ModelSource {

// Bytes of the head that a key scrambles.
constexpr int ScrambledHeadBytes = 16384;

// "path:<canonical path>:<size>:<mtime ms>:<key digest>" for a model read from an existing file,
// else empty. The key enters only as an HMAC-SHA256 under `keySalt`, so the same file with
// another key gets another entry while the cache key (which is logged) never shows the key.
JUXMODELRUNNER_EXPORT QString fileCacheKey(const JuxModelRunner::Params& params, const QByteArray& keySalt);

// "data:<MD5 of the bytes>" (taken after de-scrambling), empty for no bytes.
JUXMODELRUNNER_EXPORT QString dataCacheKey(const QByteArray& bytes);

// XORs the first 16 KiB with the key's UTF-8 form, repeated; a key of another length than 16
// bytes leaves the bytes as they are. Its own inverse.
JUXMODELRUNNER_EXPORT void descramble(QByteArray& bytes, const QString& modelKey);

} // namespace ModelSource

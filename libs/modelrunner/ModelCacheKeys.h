#pragma once

#include "modelrunner/JuxModelRunner.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The keys a model's session is cached under. Not locked: the runner's mutex guards it.
class JUXMODELRUNNER_EXPORT ModelCacheKeys
{
public:
    // `keySalt` keys the digest of the caller's de-scrambling key (per process in the runner).
    explicit ModelCacheKeys(const QByteArray& keySalt);

    // "path:<canonical path>:<size>:<mtime ms UTC>:<key digest>" for a model read from an existing
    // file, else empty. The key enters only as an HMAC-SHA256 under the salt: the same file with
    // another key gets another entry, while the cache key (which is logged) never shows the key.
    QString fileCacheKey(const JuxModelRunner::Params& params);

    // "data:<MD5 of the bytes>" (taken after de-scrambling), empty for no bytes.
    static QString dataCacheKey(const QByteArray& bytes);

private:
    // A cache hit must cost little beside the run: what a path was found to be is kept, and only
    // a stat tells whether it still names the same file (device and inode) unchanged.
    struct KnownFile
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 mtimeMs = 0;
        QString keyWithoutDigest; // "path:<canonical path>:<size>:<mtime>:"
    };

    QByteArray m_keySalt;
    QHash<QString, KnownFile> m_knownFiles;
};

#include "modelrunner/ModelCacheKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include <sys/stat.h>

namespace {

// Paths kept before the memo starts over: a process runs a handful of models.
constexpr int MaxRememberedPaths = 64;

} // namespace

ModelCacheKeys::ModelCacheKeys(const QByteArray& keySalt) : m_keySalt(keySalt)
{
}

QString ModelCacheKeys::fileCacheKey(const JuxModelRunner::Params& params)
{
    if (!params.modelData.isEmpty() || params.modelPath.isEmpty()) {
        return QString();
    }
    // One stat for size, time and identity; QFileInfo's times go through the local time zone.
    struct stat st = {};
    if (::stat(QFile::encodeName(params.modelPath).constData(), &st) != 0) {
        return QString();
    }
    const qint64 mtimeMs = qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
    if (m_knownFiles.size() >= MaxRememberedPaths && !m_knownFiles.contains(params.modelPath)) {
        m_knownFiles.clear();
    }
    KnownFile& known = m_knownFiles[params.modelPath];
    if (known.keyWithoutDigest.isEmpty() || known.device != quint64(st.st_dev) || known.inode != quint64(st.st_ino) ||
        known.size != qint64(st.st_size) || known.mtimeMs != mtimeMs) {
        const QFileInfo info(params.modelPath);
        QString path = info.canonicalFilePath();
        if (path.isEmpty()) {
            path = QDir::cleanPath(info.absoluteFilePath());
        }
        known = KnownFile{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), mtimeMs,
                          QStringLiteral("path:%1:%2:%3:").arg(path, QString::number(qint64(st.st_size)),
                                                               QString::number(mtimeMs))};
    }
    if (params.modelKey.isEmpty()) {
        return known.keyWithoutDigest;
    }
    return known.keyWithoutDigest +
        QString::fromLatin1(
               QMessageAuthenticationCode::hash(params.modelKey.toUtf8(), m_keySalt, QCryptographicHash::Sha256).toHex());
}

QString ModelCacheKeys::dataCacheKey(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return QString();
    }
    return QStringLiteral("data:") +
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

#include "modelrunner/ModelSource.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include <cstdint>
#include <cstring>

namespace ModelSource {

namespace {
constexpr int KeyBytes = 16;
} // namespace

QString fileCacheKey(const JuxModelRunner::Params& params, const QByteArray& keySalt)
{
    if (!params.modelData.isEmpty() || params.modelPath.isEmpty()) {
        return QString();
    }
    const QFileInfo info(params.modelPath);
    if (!info.exists()) {
        return QString();
    }
    QString path = info.canonicalFilePath();
    if (path.isEmpty()) {
        path = QDir::cleanPath(info.absoluteFilePath());
    }
    const QString keyDigest = params.modelKey.isEmpty()
        ? QString()
        : QString::fromLatin1(
              QMessageAuthenticationCode::hash(params.modelKey.toUtf8(), keySalt, QCryptographicHash::Sha256).toHex());
    return QStringLiteral("path:%1:%2:%3:%4")
        .arg(path, QString::number(info.size()), QString::number(info.lastModified().toMSecsSinceEpoch()), keyDigest);
}

QString dataCacheKey(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return QString();
    }
    return QStringLiteral("data:") +
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void descramble(QByteArray& bytes, const QString& modelKey)
{
    const QByteArray key = modelKey.toUtf8();
    if (key.size() != KeyBytes) {
        return;
    }
    const int n = qMin(bytes.size(), ScrambledHeadBytes);
    if (n == 0) {
        return;
    }
    char* data = bytes.data();
    // Whole 8-byte words first: positions 0 and 8 of every 16 take the key's two halves.
    uint64_t halves[2];
    std::memcpy(halves, key.constData(), sizeof(halves));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, sizeof(word));
        word ^= halves[(i / 8) & 1];
        std::memcpy(data + i, &word, sizeof(word));
    }
    for (; i < n; ++i) {
        data[i] = char(data[i] ^ key[i % KeyBytes]);
    }
}

} // namespace ModelSource

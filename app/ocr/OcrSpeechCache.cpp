#include "ocr/OcrSpeechCache.h"

#include "platform/files/SafeFile.h"
#include "utils/FileUtils.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OcrSpeechCacheFiles {
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions kOwnerOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace OcrSpeechCacheFiles

OcrSpeechCache::OcrSpeechCache(const QString& folder)
    : mFolder(folder.isEmpty() ? pathAppend(getAppDataPath(AppDirTemp), QStringLiteral("SpeechCache")) : folder)
{
}

bool OcrSpeechCache::ensurePrivateFolder() const
{
    const QFileInfo info(mFolder);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        qWarning() << "[OcrSpeechCache::ensurePrivateFolder] The cache folder is not a plain folder";
        return false;
    }
    if (!info.exists() && !QDir().mkpath(mFolder)) {
        qWarning() << "[OcrSpeechCache::ensurePrivateFolder] The cache folder cannot be created";
        return false;
    }
    QFile folder(mFolder);
    if ((folder.permissions() & OcrSpeechCacheFiles::kOthers) != 0 &&
        !folder.setPermissions(OcrSpeechCacheFiles::kOwnerOnlyFolder)) {
        qWarning() << "[OcrSpeechCache::ensurePrivateFolder] The cache folder cannot be made private";
        return false;
    }
    return true;
}

QString OcrSpeechCache::pathFor(const QString& text, const QString& language) const
{
    if (!ensurePrivateFolder()) {
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(language.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(text.toUtf8());
    return QDir(mFolder).filePath(QStringLiteral("tts_cache_%1.wav").arg(QString::fromLatin1(hash.result().toHex())));
}

bool OcrSpeechCache::contains(const QString& path) const
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && !info.isSymLink() && info.size() > 0;
}

bool OcrSpeechCache::store(const QString& path, const QByteArray& wav) const
{
    if (path.isEmpty() || wav.isEmpty() || !ensurePrivateFolder()) {
        return false;
    }
    // The save would write through a link; the link goes, the file takes its place.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        return false;
    }
    velmo::platform::SafeFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(OcrSpeechCacheFiles::kOwnerOnlyFile) &&
           file.write(wav) == wav.size() && file.commit();
}

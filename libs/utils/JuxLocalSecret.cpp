#include "utils/JuxLocalSecret.h"

#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kUserOnly = S_IRUSR | S_IWUSR;

bool readAll(int fd, char* buffer, int size)
{
    int done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size_t(size - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += int(n);
    }
    return true;
}

bool writeAll(int fd, const char* buffer, int size)
{
    int done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size_t(size - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += int(n);
    }
    return true;
}

enum class ReadResult
{
    Ok,
    Missing,
    Failed
};

ReadResult readSecret(const QByteArray& nativePath, QByteArray& secret)
{
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat info = {};
    ReadResult result = ReadResult::Failed;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == JuxLocalSecret::kSecretSize) {
        if ((info.st_mode & 0777) != kUserOnly) {
            // Nobody but the user may read it, whoever loosened it.
            ::fchmod(fd, kUserOnly);
            qWarning("[readSecret] secret file permissions were too open, restricted");
        }
        secret.resize(JuxLocalSecret::kSecretSize);
        if (readAll(fd, secret.data(), secret.size())) {
            result = ReadResult::Ok;
        } else {
            secret.clear();
        }
    }
    ::close(fd);
    return result;
}

// Writes a fresh secret beside the target and links it into place, so the file only ever
// appears complete and a racing process that linked first wins.
bool createSecret(const QByteArray& nativePath)
{
    QByteArray temp = nativePath + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    QByteArray secret(JuxLocalSecret::kSecretSize, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()),
                                          JuxLocalSecret::kSecretSize / int(sizeof(quint32)));
    const bool written =
        ::fchmod(fd, kUserOnly) == 0 && writeAll(fd, secret.constData(), secret.size()) && ::fsync(fd) == 0;
    ::close(fd);
    bool linked = false;
    if (written) {
        linked = ::link(temp.constData(), nativePath.constData()) == 0 || errno == EEXIST;
    }
    ::unlink(temp.constData());
    return linked;
}

} // namespace

QString JuxLocalSecret::defaultPath()
{
    return pathAppend(getAppDataPath(AppDirConfig), QStringLiteral("LocalSecret.key"));
}

QByteArray JuxLocalSecret::loadOrCreate(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    QByteArray secret;
    ReadResult result = readSecret(nativePath, secret);
    if (result == ReadResult::Missing) {
        if (!createSecret(nativePath)) {
            qWarning().noquote() << "[JuxLocalSecret::loadOrCreate] cannot create the secret file"
                                 << describePathForLog(path) << "errno=" + QString::number(errno);
            return {};
        }
        qInfo().noquote() << "[JuxLocalSecret::loadOrCreate] created a new local secret";
        result = readSecret(nativePath, secret);
    }
    if (result != ReadResult::Ok) {
        qWarning().noquote() << "[JuxLocalSecret::loadOrCreate] the secret file is unreadable or damaged"
                             << describePathForLog(path);
        return {};
    }
    return secret;
}

QByteArray JuxLocalSecret::deriveKey(const QByteArray& secret)
{
    if (secret.isEmpty()) {
        return {};
    }
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256);
}

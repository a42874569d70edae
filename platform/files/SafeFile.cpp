#include "platform/files/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo::platform {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString randomTag()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i) {
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
    }
    return tag;
}

// A link is followed, so the file it names is replaced and the link stays a link.
QString resolvedTarget(const QString& target)
{
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty()) {
            return canonical;
        }
    }
    return info.absoluteFilePath();
}

// The new file keeps the target's suffix: some writers choose their format by the name.
QString siblingPath(const QString& target)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    return info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() + QLatin1Char('.') + randomTag() +
           (suffix.isEmpty() ? QStringLiteral(".tmp") : QLatin1Char('.') + suffix);
}

void syncFolderOf(const QString& path)
{
    const int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Some file systems cannot sync a folder; the rename itself has succeeded then.
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SafeFile::SafeFile(const QString& name, QObject* parent) : QIODevice(parent), mTarget(name)
{
}

SafeFile::SafeFile(QObject* parent) : QIODevice(parent)
{
}

SafeFile::~SafeFile()
{
    discard();
}

void SafeFile::setFileName(const QString& name)
{
    if (!isOpen()) {
        mTarget = name;
    }
}

void SafeFile::fail(Step step, int code)
{
    if (mError != QFileDevice::NoError) {
        return;
    }
    mErrno = code;
    const bool full = code == ENOSPC || code == EDQUOT || code == EFBIG;
    const bool refused = code == EACCES || code == EPERM || code == EROFS;
    QString what;
    switch (step) {
    case Step::Create:
        mError = full ? QFileDevice::ResourceError : refused ? QFileDevice::PermissionsError : QFileDevice::OpenError;
        what = QStringLiteral("creating the new file beside the target");
        break;
    case Step::Write:
        mError = full ? QFileDevice::ResourceError : QFileDevice::WriteError;
        what = QStringLiteral("writing");
        break;
    case Step::Read:
        mError = QFileDevice::ReadError;
        what = QStringLiteral("reading back");
        break;
    case Step::Sync:
        mError = full ? QFileDevice::ResourceError : QFileDevice::WriteError;
        what = QStringLiteral("flushing to the disk");
        break;
    case Step::Replace:
        mError = refused ? QFileDevice::PermissionsError : QFileDevice::RenameError;
        what = QStringLiteral("putting the new file in place of the old one");
        break;
    }
    setErrorString(QStringLiteral("%1 while %2").arg(QString::fromLocal8Bit(std::strerror(code)), what));
}

bool SafeFile::open(OpenMode mode)
{
    if (isOpen()) {
        return false;
    }
    mError = QFileDevice::NoError;
    mErrno = 0;
    setErrorString(QString());
    if (!(mode & WriteOnly) || (mode & (Append | NewOnly | ExistingOnly))) {
        fail(Step::Create, EINVAL);
        return false;
    }
    if (mTarget.isEmpty()) {
        fail(Step::Create, ENOENT);
        return false;
    }
    mResolvedTarget = resolvedTarget(mTarget);
    const int access = (mode & ReadOnly) ? O_RDWR : O_WRONLY;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = siblingPath(mResolvedTarget);
        // 0666 under the umask: what any program creating a file gives it.
        const int fd = ::open(encoded(candidate).constData(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            mFd = fd;
            mTemporary = candidate;
            break;
        }
        if (errno != EEXIST) {
            fail(Step::Create, errno);
            return false;
        }
    }
    if (mFd < 0) {
        fail(Step::Create, EEXIST);
        return false;
    }
    struct stat old{};
    if (::stat(encoded(mResolvedTarget).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(mFd, old.st_mode & 07777);
    }
    QIODevice::open(mode | Unbuffered);
    return true;
}

qint64 SafeFile::writeData(const char* data, qint64 size)
{
    if (mFd < 0 || mError != QFileDevice::NoError) {
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(mFd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            fail(Step::Write, n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += n;
    }
    return done;
}

qint64 SafeFile::readData(char* data, qint64 maxSize)
{
    if (mFd < 0) {
        return -1;
    }
    for (;;) {
        const ssize_t n = ::read(mFd, data, size_t(maxSize));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fail(Step::Read, errno);
            return -1;
        }
        return n;
    }
}

qint64 SafeFile::size() const
{
    struct stat st{};
    if (mFd < 0 || ::fstat(mFd, &st) != 0) {
        return 0;
    }
    return st.st_size;
}

bool SafeFile::seek(qint64 pos)
{
    if (mFd < 0 || pos < 0 || ::lseek(mFd, off_t(pos), SEEK_SET) < 0) {
        return false;
    }
    return QIODevice::seek(pos);
}

bool SafeFile::syncWritten()
{
    if (::fsync(mFd) != 0 && errno != EINVAL) {
        fail(Step::Sync, errno);
        return false;
    }
    // A writer that opened the new file by name may have put another file at that name.
    struct stat held{};
    struct stat named{};
    if (::fstat(mFd, &held) == 0 && ::stat(encoded(mTemporary).constData(), &named) == 0 &&
        (held.st_ino != named.st_ino || held.st_dev != named.st_dev)) {
        const int fd = ::open(encoded(mTemporary).constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
        const int code = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!synced) {
            fail(Step::Sync, code);
            return false;
        }
    }
    return true;
}

bool SafeFile::commit()
{
    if (!isOpen() || mFd < 0) {
        return false;
    }
    if (mError == QFileDevice::NoError) {
        syncWritten();
    }
    if (::close(mFd) != 0 && mError == QFileDevice::NoError) {
        fail(Step::Sync, errno);
    }
    mFd = -1;
    QIODevice::close();
    if (mError == QFileDevice::NoError &&
        ::rename(encoded(mTemporary).constData(), encoded(mResolvedTarget).constData()) != 0) {
        fail(Step::Replace, errno);
    }
    if (mError != QFileDevice::NoError) {
        ::unlink(encoded(mTemporary).constData());
        mTemporary.clear();
        return false;
    }
    mTemporary.clear();
    syncFolderOf(mResolvedTarget);
    return true;
}

bool SafeFile::setPermissions(QFileDevice::Permissions permissions)
{
    static const struct
    {
        QFileDevice::Permission permission;
        mode_t bit;
    } kBits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& b : kBits) {
        if (permissions & b.permission) {
            mode |= b.bit;
        }
    }
    return mFd >= 0 && ::fchmod(mFd, mode) == 0;
}

void SafeFile::failedWriting(int systemError)
{
    if (isOpen()) {
        fail(Step::Write, systemError > 0 ? systemError : EIO);
    }
}

void SafeFile::cancelWriting()
{
    if (isOpen() && mError == QFileDevice::NoError) {
        mError = QFileDevice::AbortError;
        setErrorString(QStringLiteral("Writing cancelled"));
    }
}

void SafeFile::close()
{
    discard();
}

void SafeFile::discard()
{
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (!mTemporary.isEmpty()) {
        ::unlink(encoded(mTemporary).constData());
        mTemporary.clear();
    }
    if (isOpen()) {
        QIODevice::close();
    }
}

bool SafeFile::writeAll(const QString& path, const QByteArray& bytes, WriteFailure* failure)
{
    SafeFile file(path);
    const bool ok = file.open(WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (failure) {
        *failure = file.failure();
    }
    return ok;
}

bool SafeFile::copy(const QString& source, const QString& path, WriteFailure* failure)
{
    SafeFile file(path);
    QFile in(source);
    bool ok = file.open(WriteOnly);
    if (ok && !in.open(QIODevice::ReadOnly)) {
        file.fail(Step::Read, ENOENT);
        ok = false;
    }
    while (ok && !in.atEnd()) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty() && in.error() != QFileDevice::NoError) {
            file.fail(Step::Read, EIO);
            ok = false;
        } else {
            ok = file.write(piece) == piece.size();
        }
    }
    ok = ok && file.commit();
    if (failure) {
        *failure = file.failure();
    }
    return ok;
}

} // namespace velmo::platform

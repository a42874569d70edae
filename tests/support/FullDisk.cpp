#include "support/FullDisk.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velmo::test {

namespace {

const QString kFiller = QStringLiteral(".filler");

} // namespace

FullDisk::FullDisk(qint64 capacity)
{
    if (!mFolder.isValid()) {
        mError = QStringLiteral("no temporary folder");
        return;
    }
    mountAt(mFolder.path(), capacity);
}

FullDisk::FullDisk(const QString& folder, qint64 capacity)
{
    if (!QDir().mkpath(folder)) {
        mError = QStringLiteral("no folder to mount on");
        return;
    }
    mountAt(QDir(folder).absolutePath(), capacity);
}

void FullDisk::mountAt(const QString& folder, qint64 capacity)
{
    mPath = folder;
    if (::geteuid() == 0) {
        const QByteArray options = "size=" + QByteArray::number(capacity) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) == 0) {
            mMounted = true;
        }
    }
}

FullDisk::~FullDisk()
{
    release();
    if (mMounted) {
        ::umount2(QFile::encodeName(mPath).constData(), MNT_DETACH);
    }
}

bool FullDisk::put(const QString& name, const QByteArray& bytes)
{
    QFile file(filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool FullDisk::fill(pid_t process)
{
    if (mMounted) {
        const int fd = ::open(QFile::encodeName(filePath(kFiller)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) {
            mError = QStringLiteral("filler: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        const QByteArray block(4096, 'f');
        // Down to the last byte: whole blocks first, then what a block no longer fits.
        for (qint64 chunk = block.size(); chunk > 0; chunk /= 2) {
            while (::write(fd, block.constData(), size_t(chunk)) == chunk) {
            }
        }
        ::close(fd);
        return true;
    }
    if (mLimited) {
        return true;
    }
    rlimit limit{};
    if (::prlimit(process, RLIMIT_FSIZE, nullptr, &mSavedLimit) != 0) {
        mError = QStringLiteral("prlimit: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (process == 0) {
        mSavedHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    limit.rlim_cur = 0;
    limit.rlim_max = mSavedLimit.rlim_max;
    if (::prlimit(process, RLIMIT_FSIZE, &limit, nullptr) != 0) {
        mError = QStringLiteral("prlimit: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    mLimited = true;
    mLimitedProcess = process;
    return true;
}

void FullDisk::release()
{
    if (mMounted) {
        QFile::remove(filePath(kFiller));
    }
    if (mLimited) {
        ::prlimit(mLimitedProcess, RLIMIT_FSIZE, &mSavedLimit, nullptr);
        if (mLimitedProcess == 0) {
            std::signal(SIGXFSZ, mSavedHandler);
        }
        mLimited = false;
    }
}

QStringList FullDisk::entries() const
{
    QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(kFiller);
    return names;
}

} // namespace velmo::test

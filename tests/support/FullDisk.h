#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/types.h>

namespace velmo::test {

// A folder on a disk that runs full. As root it is a tmpfs of its own with `capacity` bytes of
// room; otherwise an ordinary folder, and `fill` forbids the process (or a child) to make any file
// longer than it is (RLIMIT_FSIZE, with SIGXFSZ ignored here): both make a write fail as a full
// disk does, with the files already there left as they are.
class FullDisk
{
public:
    explicit FullDisk(qint64 capacity = 64 * 1024);
    // The disk over an existing folder (the program's own data folder), whose files it hides
    // while it lives.
    FullDisk(const QString& folder, qint64 capacity);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ok() const { return mError.isEmpty(); }
    QString error() const { return mError; }
    bool usesTmpfs() const { return mMounted; }
    QString path() const { return mPath; }
    QString filePath(const QString& name) const { return mPath + QLatin1Char('/') + name; }

    // A file written while there is still room.
    bool put(const QString& name, const QByteArray& bytes);
    // Takes the room that is left. `process` 0 is this process; another one is a child of this
    // one, which must ignore SIGXFSZ itself (Velmo does).
    bool fill(pid_t process = 0);
    // The room is given back.
    void release();
    // The names in the folder but the filler, sorted.
    QStringList entries() const;

private:
    void mountAt(const QString& folder, qint64 capacity);

    QTemporaryDir mFolder;
    QString mPath;
    QString mError;
    bool mMounted = false;
    bool mLimited = false;
    pid_t mLimitedProcess = 0;
    rlimit mSavedLimit{};
    void (*mSavedHandler)(int) = nullptr;
};

} // namespace velmo::test

#pragma once

#include "platform/files/VelmoPlatformFilesGlobal.h"

#include <QFileDevice>
#include <QIODevice>
#include <QString>

namespace velmo::platform {

// Why a file was not written, for a message: the error and a text that never holds the path.
struct WriteFailure
{
    QFileDevice::FileError error = QFileDevice::NoError;
    QString detail;
};

// A file written under a name of its own beside the target and moved over the target by
// `commit` only once every write, the sync to the disk and the close have succeeded; on any
// failure the target stays as it was. Writes are not buffered, so a full disk is seen at the
// write that meets it. A new file gets the mode the umask gives; a replaced file keeps its mode.
// Used like QSaveFile: open, write (or hand `temporaryPath` to a writer that opens files by
// name), then commit; destroyed or closed without a commit, the new file is removed.
class VELMOPLATFORMFILES_EXPORT SafeFile : public QIODevice
{
    Q_OBJECT

public:
    explicit SafeFile(const QString& name, QObject* parent = nullptr);
    explicit SafeFile(QObject* parent = nullptr);
    ~SafeFile() override;

    void setFileName(const QString& name);
    // The target.
    QString fileName() const { return mTarget; }
    // The new file while it is written; empty when not open.
    QString temporaryPath() const { return mTemporary; }

    bool open(OpenMode mode) override;
    bool commit();
    // The next commit fails and removes the new file.
    void cancelWriting();
    // Without a commit: the new file is removed, the target untouched.
    void close() override;

    // NoError, or what went wrong first: ResourceError for a full disk or a file size limit,
    // PermissionsError, OpenError, WriteError, RenameError, AbortError after cancelWriting.
    QFileDevice::FileError error() const { return mError; }
    // The errno of the failure, 0 for none.
    int systemError() const { return mErrno; }
    // errorString() names the failure and its step; it never holds the path.
    WriteFailure failure() const { return {mError, errorString()}; }
    // The new file's mode in place of the umask's (a private file); only while open.
    bool setPermissions(QFileDevice::Permissions permissions);
    // A writer that wrote the new file by name tells how that failed (an errno); commit then fails.
    void failedWriting(int systemError);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    // One whole file; what went wrong is given when asked for.
    static bool writeAll(const QString& path, const QByteArray& bytes, WriteFailure* failure = nullptr);
    // A copy of `source`; a source that cannot be read is a ReadError.
    static bool copy(const QString& source, const QString& path, WriteFailure* failure = nullptr);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class Step
    {
        Create,
        Write,
        Read,
        Sync,
        Replace,
    };
    void fail(Step step, int code);
    void discard();
    bool syncWritten();

    QString mTarget;
    QString mTemporary;
    QString mResolvedTarget;
    int mFd = -1;
    QFileDevice::FileError mError = QFileDevice::NoError;
    int mErrno = 0;
};

} // namespace velmo::platform

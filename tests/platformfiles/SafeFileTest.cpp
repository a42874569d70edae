// A file written through SafeFile either replaces its target whole or leaves it as it was.
#include "platform/files/SafeFile.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using velmo::platform::SafeFile;
using velmo::test::FullDisk;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : mOld(::umask(mask)) {}
    ~ScopedUmask() { ::umask(mOld); }

private:
    mode_t mOld;
};

// Ways of writing a file of `bytes`; each answers whether the whole write was committed.
struct Writer
{
    const char* name;
    std::function<bool(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error)> write;
};

const Writer kWriters[] = {
    {"OneWrite",
     [](const QString& path, const QByteArray& bytes, QFileDevice::FileError* error) {
         velmo::platform::WriteFailure failure;
         const bool ok = SafeFile::writeAll(path, bytes, &failure);
         *error = failure.error;
         return ok;
     }},
    {"SmallWrites",
     [](const QString& path, const QByteArray& bytes, QFileDevice::FileError* error) {
         SafeFile file(path);
         bool ok = file.open(QIODevice::WriteOnly);
         // Pieces smaller than any buffer: a failure must not wait for a flush to show.
         for (int i = 0; ok && i < bytes.size(); i += 100) {
             file.write(bytes.mid(i, 100));
         }
         ok = ok && file.commit();
         *error = file.error();
         return ok;
     }},
    {"WriterOpeningTheNameItself",
     [](const QString& path, const QByteArray& bytes, QFileDevice::FileError* error) {
         SafeFile file(path);
         if (!file.open(QIODevice::WriteOnly)) {
             *error = file.error();
             return false;
         }
         // As a codec library writes: its own descriptor, its own error.
         const int fd = ::open(QFile::encodeName(file.temporaryPath()).constData(), O_WRONLY | O_TRUNC);
         const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
         if (!written) {
             file.failedWriting(errno);
         }
         if (fd >= 0) {
             ::close(fd);
         }
         const bool ok = file.commit();
         *error = file.error();
         return ok;
     }},
};

class SafeFileOnAFullDisk : public ::testing::TestWithParam<Writer>
{
};

TEST_P(SafeFileOnAFullDisk, LeavesTheOldFileAsItWasAndSaysTheDiskIsFull)
{
    FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const QByteArray old("the table saved yesterday");
    ASSERT_TRUE(disk.put(QStringLiteral("t.xlsx"), old));
    ASSERT_TRUE(disk.fill());
    QFileDevice::FileError error = QFileDevice::NoError;
    const bool written = GetParam().write(disk.filePath(QStringLiteral("t.xlsx")), QByteArray(8000, 'n'), &error);
    disk.release();

    EXPECT_FALSE(written);
    EXPECT_EQ(error, QFileDevice::ResourceError);
    EXPECT_EQ(readAll(disk.filePath(QStringLiteral("t.xlsx"))), old);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("t.xlsx")}) << "nothing left behind";
}

INSTANTIATE_TEST_SUITE_P(Writers, SafeFileOnAFullDisk, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

TEST(SafeFile, ANewFileOnAFullDiskIsNotLeftHalfWritten)
{
    FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    ASSERT_TRUE(disk.fill());
    SafeFile file(disk.filePath(QStringLiteral("new.png")));
    const bool opened = file.open(QIODevice::WriteOnly);
    const bool written = opened && file.write(QByteArray(20000, 'p')) == 20000;
    const bool committed = opened && file.commit();
    disk.release();
    EXPECT_FALSE(written);
    EXPECT_FALSE(committed);
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(file.errorString().contains(disk.path())) << "the text may be logged";
    EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(QLatin1Char(' ')).toStdString();
}

struct ModeCase
{
    const char* name;
    mode_t umask;
    mode_t existing; // 0: no file before
    mode_t expected;
};

class SafeFileMode : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(SafeFileMode, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.gif"));
    if (GetParam().existing) {
        ASSERT_TRUE(SafeFile::writeAll(path, "old"));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), GetParam().existing), 0);
    }
    ScopedUmask mask(GetParam().umask);
    ASSERT_TRUE(SafeFile::writeAll(path, "new"));
    EXPECT_EQ(modeOf(path), GetParam().expected);
    EXPECT_EQ(readAll(path), QByteArray("new"));
}

const ModeCase kModes[] = {
    {"Umask022", 022, 0, 0644},
    {"Umask077", 077, 0, 0600},
    {"Umask002", 002, 0, 0664},
    {"ReplacedPrivateFile", 022, 0600, 0600},
    {"ReplacedSharedFile", 077, 0664, 0664},
};

INSTANTIATE_TEST_SUITE_P(Modes, SafeFileMode, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(SafeFile, ALinkStaysALinkAndTheFileItNamesIsReplaced)
{
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.txt"));
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(SafeFile::writeAll(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(SafeFile::writeAll(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(real), QByteArray("new"));
}

TEST(SafeFile, CancelledOrUncommittedWritesLeaveTheTargetAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(SafeFile::writeAll(path, "kept"));
    {
        SafeFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("lost");
        file.cancelWriting();
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), QFileDevice::AbortError);
    }
    {
        SafeFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("lost too");
    }
    EXPECT_EQ(readAll(path), QByteArray("kept"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.txt")});
}

TEST(SafeFile, AFolderThatIsNotThereIsAnOpenError)
{
    QTemporaryDir folder;
    SafeFile file(folder.filePath(QStringLiteral("gone/out.png")));
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.error(), QFileDevice::OpenError);
    EXPECT_EQ(file.systemError(), ENOENT);
}

// Image writers seek back and read what they wrote (TIFF) or stream (PNG, JPEG, BMP).
class SafeFileImageWriters : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SafeFileImageWriters, WriteAFileTheirReaderOpens)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shot.") + QLatin1String(GetParam()));
    QImage image(97, 61, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    SafeFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QImageWriter writer(&file, GetParam());
    ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    QImageReader reader(path);
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), image.size()) << reader.errorString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, SafeFileImageWriters, ::testing::Values("png", "jpg", "bmp", "tiff"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

// The notification shortcut and opening a URL typed as text.
#include "base/AppHelpers.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxNotification.h"
#include "support/FullDisk.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <private/qzipreader_p.h>

namespace {

class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void onOpen(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

TEST(OpenUrlFromText, HandsTheParsedUrlToTheDesktop)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("velmotest"), &recorder, "onOpen");
    OpenUrlFromText(QStringLiteral("velmotest://host/a b"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("velmotest"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first().host(), QStringLiteral("host"));
    EXPECT_EQ(recorder.opened.first().path(), QStringLiteral("/a b"));
}

TEST(ShowAppNotification, ShowsTheSharedNotificationWindow)
{
    JuxNotificationClear();
    ShowAppNotification(QStringLiteral("Title"), QStringLiteral("Text"), 2, QString(), nullptr);
    EXPECT_TRUE(JuxNotificationExists());
    JuxNotificationClear();
}

// ---- shutter sound -------------------------------------------------------------------------

struct ShutterCase
{
    int timing;
    int moment;
    bool plays;
};

class PlayShutterSoundTest : public ::testing::TestWithParam<ShutterCase>
{
protected:
    void SetUp() override
    {
        static int timing = 0;
        ConfStorage::instance()->registerConf(QStringLiteral("Screenshot.ScreenShotSoundTiming"), &timing);
        SetShutterSoundPlayerForTest([this] { ++played; });
    }
    void TearDown() override { SetShutterSoundPlayerForTest(nullptr); }
    int played = 0;
};

TEST_P(PlayShutterSoundTest, PlaysOnlyAtTheChosenMoments)
{
    const ShutterCase c = GetParam();
    ConfStorage::instance()->set(QStringLiteral("Screenshot.ScreenShotSoundTiming"), c.timing);
    PlayShutterSound(c.moment);
    // The sound is posted, never played inside the caller.
    EXPECT_EQ(played, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(played, c.plays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, PlayShutterSoundTest,
                         ::testing::Values(ShutterCase{3, ShutterMomentPin, true},
                                           ShutterCase{3, ShutterMomentCopy, false},
                                           ShutterCase{3, ShutterMomentStart, true},
                                           ShutterCase{0, ShutterMomentStart, false},
                                           ShutterCase{16, ShutterMomentCopy, true},
                                           ShutterCase{4 | 8, ShutterMomentQuickSave, true},
                                           ShutterCase{4 | 8, ShutterMomentPin, false}));

// ---- checkerboard ---------------------------------------------------------------------------

TEST(TransparentTileBrush, IsOneCheckerboardForTheProcess)
{
    const QBrush& first = TransparentTileBrush();
    EXPECT_EQ(&first, &TransparentTileBrush());
    const QImage tile = first.texture().toImage();
    ASSERT_FALSE(tile.isNull());
    // Two colours alternating, so a transparent swatch shows a pattern, not a flat fill.
    EXPECT_NE(tile.pixel(0, 0), tile.pixel(tile.width() - 1, 0));
    EXPECT_EQ(tile.pixel(0, 0), tile.pixel(tile.width() - 1, tile.height() - 1));
}

// ---- zip archives ---------------------------------------------------------------------------

QStringList entryNames(const QString& archive)
{
    QZipReader reader(archive);
    QStringList names;
    for (const QZipReader::FileInfo& info : reader.fileInfoList()) {
        names << info.filePath;
    }
    return names;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(ZipFiles, AnEmptyListGivesAnEmptyArchive)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("logs.zip"));
    ASSERT_TRUE(ZipFiles(archive, {}));
    QZipReader reader(archive);
    EXPECT_EQ(reader.status(), QZipReader::NoError);
    EXPECT_TRUE(reader.fileInfoList().isEmpty());
}

TEST(ZipFiles, StoresFilesUnderTheirNamesAndSkipsUnreadableOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
    writeFile(dir.filePath(QStringLiteral("a/velmo.log")), "first");
    writeFile(dir.filePath(QStringLiteral("b/velmo.log")), "second");
    const QString archive = dir.filePath(QStringLiteral("logs.zip"));
    // An old archive is replaced, not appended to.
    writeFile(archive, "not a zip");

    QStringList skipped;
    ASSERT_TRUE(ZipFiles(archive,
                         {dir.filePath(QStringLiteral("a/velmo.log")), dir.filePath(QStringLiteral("missing.log")),
                          dir.filePath(QStringLiteral("b/velmo.log"))},
                         &skipped));
    EXPECT_EQ(skipped, QStringList{dir.filePath(QStringLiteral("missing.log"))}) << "the caller can name them";
    EXPECT_EQ(entryNames(archive), (QStringList{QStringLiteral("velmo.log"), QStringLiteral("velmo.log")}));
    QZipReader reader(archive);
    EXPECT_EQ(reader.fileData(QStringLiteral("velmo.log")), QByteArray("first"));
}

TEST(ZipFiles, AnArchiveThatCannotBeWrittenIsAFailure)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("velmo.log")), "x");
    EXPECT_FALSE(ZipFiles(dir.filePath(QStringLiteral("no/such/folder/logs.zip")),
                          {dir.filePath(QStringLiteral("velmo.log"))}));
    // A folder in the archive's place cannot be replaced: the old one stays and no part is left.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.zip")));
    EXPECT_FALSE(ZipFiles(dir.filePath(QStringLiteral("taken.zip")), {dir.filePath(QStringLiteral("velmo.log"))}));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.zip"))).isDir());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("taken.zip.part"))));
}

// The log archive onto a full disk: the archive that was there stays and the failure names it.
TEST(ZipFiles, OnAFullDiskTheOldArchiveStaysAndTheFailureSaysWhyAndWhere)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("velmo.log")), "a log line");
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    ASSERT_TRUE(disk.put(QStringLiteral("logs.zip"), "an earlier archive"));
    ASSERT_TRUE(disk.fill());
    QString failure;
    const QString archive = disk.filePath(QStringLiteral("logs.zip"));
    const bool written = ZipFiles(archive, {dir.filePath(QStringLiteral("velmo.log"))}, nullptr, &failure);
    disk.release();
    EXPECT_FALSE(written);
    EXPECT_TRUE(failure.contains(QStringLiteral("out of space"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(archive)) << failure.toStdString();
    QFile kept(archive);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier archive"));
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("logs.zip")});
}

} // namespace

#include "AppHelpersTest.moc"

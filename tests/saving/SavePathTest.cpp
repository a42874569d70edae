// How templates become paths: the numbered free name, the folder that is made or cannot be, the
// extension put into a template, the start path of the save dialogs and the remembered folder.
#include "SavingTestSupport.h"

#include "saving/PixmapUtils.h"

#include "utils/JuxLocalStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using savingtest::RecordingNotifications;
using savingtest::SaveSettings;

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(MakeUniqueFilePath, CountsUpFromOnePastTakenNames)
{
    QTemporaryDir dir;
    struct UniqueCase
    {
        const char* name;
        QStringList present;
        QString path;
        QString expected;
    };
    const UniqueCase cases[] = {
        {"free name", {}, QStringLiteral("Shot.png"), QStringLiteral("Shot.png")},
        {"taken twice",
         {QStringLiteral("Shot.png"), QStringLiteral("Shot_1.png")},
         QStringLiteral("Shot.png"),
         QStringLiteral("Shot_2.png")},
        {"inner dots are lost",
         {QStringLiteral("a.b.png")},
         QStringLiteral("a.b.png"),
         QStringLiteral("a_1.png")},
        {"no suffix", {QStringLiteral("plain")}, QStringLiteral("plain"), QStringLiteral("plain_1")},
    };
    for (const UniqueCase& c : cases) {
        QTemporaryDir sub;
        for (const QString& name : c.present) {
            touch(sub.filePath(name));
        }
        EXPECT_EQ(MakeUniqueFilePath(sub.filePath(c.path)), sub.filePath(c.expected)) << c.name;
    }
}

TEST(ResolveSavePath, ExpandsMakesFoldersAndSaysWhatWentWrong)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("file")));
    touch(dir.filePath(QStringLiteral("Shot.png")));
    struct ResolveCase
    {
        const char* name;
        QString pathTemplate;
        FileSaveConflict conflict;
        QString expected;
        QString errorStart;
        QString noticeStart;
    };
    const ResolveCase cases[] = {
        {"cover keeps the name", dir.filePath(QStringLiteral("Shot.png")), FileSaveConflict::Cover,
         dir.filePath(QStringLiteral("Shot.png")), QString(), QString()},
        {"numeric suffix", dir.filePath(QStringLiteral("Shot.png")), FileSaveConflict::AddNumericSuffix,
         dir.filePath(QStringLiteral("Shot_1.png")), QString(), QString()},
        {"missing parents are made", dir.filePath(QStringLiteral("a/b/c/Shot.png")), FileSaveConflict::Cover,
         dir.filePath(QStringLiteral("a/b/c/Shot.png")), QString(), QString()},
        {"unclosed dollar", dir.filePath(QStringLiteral("Shot_$yyyy.png")), FileSaveConflict::Cover,
         QString(), QStringLiteral("The save path is invalid: "), QStringLiteral("Wrong save path")},
        {"folder under a file", dir.filePath(QStringLiteral("file/sub/Shot.png")), FileSaveConflict::Cover,
         QString(), QStringLiteral("The destination folder could not be created."),
         QStringLiteral("Failed create dir")},
    };
    for (const ResolveCase& c : cases) {
        RecordingNotifications notes;
        QString error;
        EXPECT_EQ(ResolveSavePath(c.pathTemplate, c.conflict, {}, &error, QString()), c.expected) << c.name;
        EXPECT_TRUE(c.errorStart.isEmpty() ? error.isEmpty() : error.startsWith(c.errorStart))
            << c.name << ": " << error.toStdString();
        if (c.noticeStart.isEmpty()) {
            EXPECT_TRUE(notes.notices.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(notes.notices.size(), 1) << c.name;
            EXPECT_TRUE(notes.texts.first().startsWith(c.noticeStart)) << c.name;
            EXPECT_EQ(notes.notices.first().title, QStringLiteral("Save Image")) << c.name;
        }
    }
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("a/b/c"))).exists());
}

TEST(ReplaceTemplateExtension, PutsTheExtensionAfterTheLastPartsDot)
{
    struct ExtensionCase
    {
        QString nameTemplate;
        QString extension;
        QString expected;
    };
    const ExtensionCase cases[] = {
        {QStringLiteral("Shot_$yyyy$.png"), QStringLiteral("jpeg"), QStringLiteral("Shot_$yyyy$.jpg")},
        {QStringLiteral("old.shots/Shot"), QStringLiteral("webp"), QStringLiteral("old.shots/Shot.webp")},
        {QStringLiteral("old.shots\\Shot"), QStringLiteral("webp"), QStringLiteral("old.shots\\Shot.webp")},
        {QStringLiteral(".hidden"), QStringLiteral("png"), QStringLiteral(".hidden.png")},
        {QStringLiteral("Shot.png"), QStringLiteral(" .AVIF "), QStringLiteral("Shot.avif")},
        {QStringLiteral("Shot.png"), QStringLiteral(""), QStringLiteral("Shot.png")},
        {QString(), QStringLiteral("bmp"), QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.bmp")},
    };
    for (const ExtensionCase& c : cases) {
        EXPECT_EQ(ReplaceTemplateExtension(c.nameTemplate, c.extension), c.expected)
            << c.nameTemplate.toStdString();
    }
}

class ManualSaveName : public ::testing::Test
{
protected:
    void SetUp() override { SaveSettings::instance().reset(); }
    void TearDown() override { SaveSettings::instance().reset(); }
};

TEST_F(ManualSaveName, BuildsFromTheTemplateAndFallsBackToTheDefault)
{
    SaveSettings::instance().manualSave = QStringLiteral("old.shots/Shot");
    QString error;
    EXPECT_EQ(BuildSaveFileName(QStringLiteral("png"), &error, {}), QStringLiteral("old.shots/Shot.png"));
    EXPECT_TRUE(error.isEmpty());

    SaveSettings::instance().manualSave = QStringLiteral("Broken_$yyyy");
    const QString name = BuildSaveFileName(QStringLiteral("jpg"), &error, {});
    EXPECT_TRUE(name.startsWith(QStringLiteral("Velmo_"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".jpg")));
    EXPECT_FALSE(error.isEmpty());
}

// The save windows start in a folder that exists: the desktop, else the pictures folder, which is
// made when neither is there; a remembered folder only while it still exists.
TEST_F(ManualSaveName, DialogStartsInTheRememberedFolderOrAnExistingDefault)
{
    QTemporaryDir dir;
    SaveSettings::instance().manualSave = QStringLiteral("Shot_%title%.png");
    const auto resolver = [](QString name, bool* found) {
        *found = name == QLatin1String("title");
        return QStringLiteral("Editor");
    };
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_NE(desktop, pictures);
    struct Case
    {
        const char* name;
        bool desktop;
        bool pictures;
        QString remembered;
        QString expected;
    };
    const Case cases[] = {
        {"desktop and pictures", true, true, {}, desktop},
        {"pictures only", false, true, {}, pictures},
        {"neither: pictures made", false, false, {}, pictures},
        {"remembered folder", true, true, dir.filePath(QStringLiteral("saved.png")), dir.path()},
        {"remembered folder gone", false, true, QStringLiteral("/nonexistent-velmo/x.png"), pictures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(desktop).removeRecursively();
        QDir(pictures).removeRecursively();
        if (c.desktop) {
            ASSERT_TRUE(QDir().mkpath(desktop));
        }
        if (c.pictures) {
            ASSERT_TRUE(QDir().mkpath(pictures));
        }
        LocalStorage.remove(QStringLiteral("SaveInfoPath"));
        if (!c.remembered.isEmpty()) {
            StoreSaveInfoPath(false, c.remembered);
        }
        QString suffix;
        EXPECT_EQ(DefaultSaveDialogPath(&suffix, QStringLiteral("webp"), resolver),
                  c.expected + QStringLiteral("/Shot_Editor.webp"));
        EXPECT_EQ(suffix, QStringLiteral("webp"));
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
    }
    StoreSaveInfoPath(true, QStringLiteral("/elsewhere/x.png"));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveInfoPath"), QString()).toString(),
              QStringLiteral("/nonexistent-velmo")) << "a cancelled dialog changes nothing";
    LocalStorage.remove(QStringLiteral("SaveInfoPath"));
}

TEST_F(ManualSaveName, SavedExtensionBecomesTheTemplates)
{
    struct SyncCase
    {
        QString extension;
        QString expected;
    };
    const SyncCase cases[] = {
        {QStringLiteral("gif"), QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png")},
        {QStringLiteral("JPEG"), QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.jpg")},
        {QStringLiteral("avif"), QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.avif")},
    };
    for (const SyncCase& c : cases) {
        SaveSettings::instance().reset();
        SyncManualSaveImageExtensionToConfig(c.extension);
        EXPECT_EQ(SaveSettings::instance().manualSave, c.expected) << c.extension.toStdString();
    }
}

} // namespace

// Automatic and quick saves: the caller gets the path at once, the file follows on the pool, and
// only what reached the disk is reported as saved; names picked within one second stay apart,
// templates cannot lead out of their folder, and the clean-up removes only automatic saves.
#include "SavingTestSupport.h"

#include "saving/AutoSaveNameMatcher.h"
#include "saving/PixmapUtils.h"
#include "support/QuietSeam.h"

#include "notification/JuxMsgBox.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

#include <utime.h>

namespace {

using savingtest::fileBytes;
using savingtest::pattern;
using savingtest::RecordingNotifications;
using savingtest::SaveSettings;
using savingtest::waitForSaves;

const QString kDontAsk = QStringLiteral("AutoSave.FailureDialog.DontAskAgain");

// Answers every "Auto Save Failed" box that opens and counts them.
class FailureBoxWatcher
{
public:
    explicit FailureBoxWatcher(bool tickDontAsk) : mTick(tickDontAsk)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
            if (!box || box == mLast) {
                return;
            }
            mLast = box;
            ++boxes;
            if (mTick && box->notAskAgainBox()) {
                box->notAskAgainBox()->setChecked(true);
            }
            QTimer::singleShot(50, box, [box] { box->accept(); });
        });
        mTimer.start(20);
    }

    int boxes = 0;

private:
    QTimer mTimer;
    bool mTick;
    JuxMsgBox* mLast = nullptr;
};

class AutoSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SaveSettings::instance().reset();
        LocalStorage.remove(kDontAsk);
    }
    void TearDown() override
    {
        waitForSaves();
        SaveSettings::instance().reset();
        LocalStorage.remove(kDontAsk);
    }

    QTemporaryDir dir;
    // The notice of a failed save, unwatched: the tests count its boxes.
    QuietSeam<NotificationSeam> quietNotices;
};

TEST_F(AutoSave, ReturnsAtOnceAndTheFileFollows)
{
    const QString path = AutoSaveImage(pattern(64, 48), dir.filePath(QStringLiteral("auto/Shot.png")),
                                       FileSaveConflict::AddNumericSuffix, {});
    EXPECT_EQ(path, dir.filePath(QStringLiteral("auto/Shot.png")));
    waitForSaves();
    EXPECT_EQ(QImage(path).size(), QSize(64, 48));
}

TEST_F(AutoSave, TwoSavesWithinOneSecondKeepBothFiles)
{
    const QString pathTemplate = dir.filePath(QStringLiteral("Shot_$yyyy-MM-dd_HH-mm$.png"));
    const QString first =
        AutoSaveImage(pattern(20, 20), pathTemplate, FileSaveConflict::AddNumericSuffix, {});
    const QString second =
        AutoSaveImage(pattern(30, 30), pathTemplate, FileSaveConflict::AddNumericSuffix, {});
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    waitForSaves();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QImage(first).size(), QSize(20, 20));
    EXPECT_EQ(QImage(second).size(), QSize(30, 30));
    // Once written, the name is simply taken.
    EXPECT_NE(MakeUniqueFilePath(first), first);
}

TEST_F(AutoSave, VariablesCannotLeadOutOfTheTemplatesFolder)
{
    const QString folder = dir.filePath(QStringLiteral("inside"));
    const auto resolver = [](QString name, bool* found) {
        *found = true;
        return name == QLatin1String("up") ? QStringLiteral("..") : QStringLiteral("../../escape/x");
    };
    for (const QString& name : {QStringLiteral("%up&%/%up&%/Shot.png"), QStringLiteral("%title%.png"),
                                QStringLiteral("%title&%.png")}) {
        const QString path = AutoSaveImage(pattern(8, 8), folder + QLatin1Char('/') + name,
                                           FileSaveConflict::AddNumericSuffix, resolver);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(path).absoluteFilePath().startsWith(folder + QLatin1Char('/')))
            << name.toStdString() << " -> " << path.toStdString();
    }
    waitForSaves();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("inside")});
}

// How many failure boxes the saves make, ticking "Don't ask again" in each when asked.
int failureBoxesOf(bool tickDontAsk, const std::function<void()>& saves)
{
    FailureBoxWatcher watcher(tickDontAsk);
    saves();
    waitForSaves();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400) {
        QCoreApplication::processEvents();
    }
    return watcher.boxes;
}

TEST_F(AutoSave, AFailureShowsTheBoxOnceAndDontAskAgainSilencesIt)
{
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Shot.png")));
    const auto failingWrite = [this] {
        EXPECT_FALSE(AutoSaveImage(pattern(8, 8), dir.filePath(QStringLiteral("Shot.png")),
                                   FileSaveConflict::Cover, {})
                         .isEmpty());
    };
    // A bad template, a folder that cannot be made and a write that fails: the first box is open
    // while the others arrive.
    EXPECT_EQ(failureBoxesOf(false,
                             [&] {
                                 EXPECT_TRUE(AutoSaveImage(pattern(8, 8),
                                                           dir.filePath(QStringLiteral("Shot_$yyyy.png")),
                                                           FileSaveConflict::AddNumericSuffix, {})
                                                 .isEmpty());
                                 EXPECT_TRUE(AutoSaveImage(pattern(8, 8),
                                                           dir.filePath(QStringLiteral("blocked/Shot.png")),
                                                           FileSaveConflict::AddNumericSuffix, {})
                                                 .isEmpty());
                                 failingWrite();
                             }),
              1);
    EXPECT_EQ(failureBoxesOf(true, failingWrite), 1);
    EXPECT_TRUE(LocalStorage.get(kDontAsk, false).toBool());
    EXPECT_EQ(failureBoxesOf(false, failingWrite), 0);
}

void setAgeInDays(const QString& path, int days)
{
    const QDateTime when = QDateTime::currentDateTime().addDays(-days);
    utimbuf times{};
    times.actime = times.modtime = time_t(when.toSecsSinceEpoch());
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST_F(AutoSave, CleanupRemovesOnlyOldAutomaticSaves)
{
    const QString pathTemplate = dir.filePath(QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    struct CleanupFile
    {
        QString name;
        int ageDays;
        bool removed;
    };
    const CleanupFile files[] = {
        {QStringLiteral("Velmo_2020-01-02_03-04-05.png"), 10, true},
        {QStringLiteral("Velmo_2020-01-02_03-04-05_1.png"), 10, true},
        {QStringLiteral("Velmo_2020-01-03_03-04-05.png"), 3, false},
        {QStringLiteral("photo.png"), 10, false},
        {QStringLiteral("Velmo_2020-01-02_03-04-05.jpg"), 10, false},
        {QStringLiteral("Velmo.png"), 10, false},
    };
    for (const CleanupFile& f : files) {
        writeFile(dir.filePath(f.name));
        setAgeInDays(dir.filePath(f.name), f.ageDays);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Velmo_old.png")));
    SaveSettings::instance().cleanupEnabled = true;
    SaveSettings::instance().cleanupDays = 7;
    const QString saved = AutoSaveImage(pattern(8, 8), pathTemplate, FileSaveConflict::AddNumericSuffix, {});
    ASSERT_FALSE(saved.isEmpty());
    waitForSaves();
    for (const CleanupFile& f : files) {
        EXPECT_EQ(QFileInfo::exists(dir.filePath(f.name)), !f.removed) << f.name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Velmo_old.png"))).isDir());
}

TEST_F(AutoSave, CleanupWithZeroDaysOrSwitchedOffRemovesNothing)
{
    const QString old = dir.filePath(QStringLiteral("Velmo_2020-01-02_03-04-05.png"));
    writeFile(old);
    setAgeInDays(old, 30);
    const QString pathTemplate = dir.filePath(QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    for (const auto& [enabled, days] : {std::pair<bool, int>{true, 0}, std::pair<bool, int>{false, 7}}) {
        SaveSettings::instance().cleanupEnabled = enabled;
        SaveSettings::instance().cleanupDays = days;
        AutoSaveImage(pattern(8, 8), pathTemplate, FileSaveConflict::AddNumericSuffix, {});
        waitForSaves();
        EXPECT_TRUE(QFileInfo::exists(old)) << enabled << " " << days;
    }
}

TEST(AutoSaveNameMatcher, LiteralPartsFixedAndVariablePartsFree)
{
    struct MatchCase
    {
        QString pathTemplate;
        QString name;
        bool matches;
    };
    const MatchCase cases[] = {
        {QStringLiteral("/p/Velmo_$yyyy-MM-dd$.png"), QStringLiteral("Velmo_2024-01-01.png"), true},
        {QStringLiteral("/p/Velmo_$yyyy-MM-dd$.png"), QStringLiteral("Velmo_2024-01-01_12.png"), true},
        {QStringLiteral("/p/Velmo_$yyyy-MM-dd$.png"), QStringLiteral("photo.png"), false},
        {QStringLiteral("/p/Velmo_$yyyy-MM-dd$.png"), QStringLiteral("xVelmo_2024.png"), false},
        {QStringLiteral("/p/%title%_shot.png"), QStringLiteral("Editor_shot.png"), true},
        {QStringLiteral("/p/%title%_shot.png"), QStringLiteral("Editor_snap.png"), false},
        {QStringLiteral("/p/Price$$_$yyyy$.png"), QStringLiteral("Price$_2024.png"), true},
        {QStringLiteral("/p/"), QStringLiteral("Velmo_2024-01-01_01-02-03.png"), true},
        {QStringLiteral("/p/Shot"), QStringLiteral("Shot.png"), true},
        {QStringLiteral("/p/Shot_$yyyy.png"), QStringLiteral("Shot_2024.png"), false},
        {QString(), QStringLiteral("anything.png"), false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(AutoSaveNameMatcher(c.pathTemplate).matches(c.name), c.matches)
            << c.pathTemplate.toStdString() << " / " << c.name.toStdString();
    }
}

class DirectSave : public ::testing::Test
{
protected:
    void SetUp() override { SaveSettings::instance().reset(); }
    void TearDown() override { waitForSaves(); }

    QTemporaryDir dir;
    RecordingNotifications notes;
};

TEST_F(DirectSave, SuccessIsToldOnlyOnceTheFileExists)
{
    const QString path = DirectSavePixmap(pattern(16, 16), dir.filePath(QStringLiteral("Shot.png")),
                                          FileSaveConflict::AddNumericSuffix, true, {}, 0);
    ASSERT_EQ(path, dir.filePath(QStringLiteral("Shot.png")));
    waitForSaves();
    ASSERT_EQ(notes.notices.size(), 1);
    EXPECT_TRUE(notes.texts.first().startsWith(QStringLiteral("Saved to")));
    EXPECT_EQ(notes.notices.first().actionText, QStringLiteral("Locating file"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(DirectSave, AFailedWriteIsToldAsAFailureAndKeepsTheOldFile)
{
    const QString target = dir.filePath(QStringLiteral("Shot.webp"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous content");
    old.close();
    const QByteArray before = QCryptographicHash::hash(fileBytes(target), QCryptographicHash::Sha256);
    bool told = false;
    bool saved = true;
    // WebP cannot hold an image this wide: the write fails after the path was handed out.
    DirectSavePixmap(QImage(17000, 2, QImage::Format_RGB32), target, FileSaveConflict::Cover, true, {}, 0,
                     [&](bool ok, const QString&, const QString&) {
                         told = true;
                         saved = ok;
                     });
    waitForSaves();
    EXPECT_TRUE(told);
    EXPECT_FALSE(saved);
    ASSERT_EQ(notes.notices.size(), 1);
    EXPECT_TRUE(notes.texts.first().startsWith(QStringLiteral("Failed to save to")))
        << notes.texts.first().toStdString();
    EXPECT_EQ(QCryptographicHash::hash(fileBytes(target), QCryptographicHash::Sha256), before);
}

TEST_F(DirectSave, NotifyOffStaysQuietOnSuccessButNotOnFailure)
{
    DirectSavePixmap(pattern(4, 4), dir.filePath(QStringLiteral("quiet.png")), FileSaveConflict::Cover, false,
                     {}, 0);
    waitForSaves();
    EXPECT_TRUE(notes.notices.isEmpty());
    const ImageSaver failing = [](QString&) { return false; };
    EXPECT_TRUE(DirectSavePixmap(failing, dir.filePath(QStringLiteral("x.png")), FileSaveConflict::Cover,
                                 false, {}, 0)
                    .isEmpty());
    ASSERT_EQ(notes.notices.size(), 1);
    EXPECT_TRUE(notes.texts.first().startsWith(QStringLiteral("Failed to save to")));
}

TEST_F(DirectSave, TheSuccessButtonCopiesTheFileOrItsPath)
{
    struct ActionCase
    {
        int action;
        QString text;
    };
    const ActionCase cases[] = {{1, QStringLiteral("Copy file")}, {2, QStringLiteral("Copy path")}};
    for (const ActionCase& c : cases) {
        notes.notices.clear();
        const QString path = DirectSavePixmap(pattern(4, 4), dir.filePath(QStringLiteral("copy.png")),
                                              FileSaveConflict::AddNumericSuffix, true, {}, c.action);
        waitForSaves();
        ASSERT_EQ(notes.notices.size(), 1) << c.action;
        EXPECT_EQ(notes.notices.first().actionText, c.text);
        QApplication::clipboard()->clear();
        notes.notices.first().action();
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        ASSERT_NE(mime, nullptr);
        if (c.action == 1) {
            EXPECT_EQ(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        } else {
            EXPECT_EQ(mime->text(), path);
        }
    }
}

TEST_F(DirectSave, ASaverThatChangesThePathIsFollowed)
{
    const ImageSaver saver = [this](QString& path) {
        path = dir.filePath(QStringLiteral("renamed.png"));
        return pattern(4, 4).save(path);
    };
    EXPECT_EQ(
        DirectSavePixmap(saver, dir.filePath(QStringLiteral("x.png")), FileSaveConflict::Cover, true, {}, 2),
        dir.filePath(QStringLiteral("renamed.png")));
    ASSERT_EQ(notes.notices.size(), 1);
    EXPECT_TRUE(notes.texts.first().contains(QStringLiteral("renamed.png")));
}

} // namespace

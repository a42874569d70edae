// The finish actions of a shot on a fake source: what each ShotAction does to the clipboard,
// the hand-offs, the files and the shot, and that failures keep the shot open and say so.
#include "base/ScriptEnums.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "saving/PixmapUtils.h"
#include "screenshot/JuxAbstractShot.h"
#include "support/LogCapture.h"
#include "utils/ClipMetaData.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QWidget>

#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

bool clipboardHasImage()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasImage();
}

class FakeShot : public JuxAbstractShot
{
public:
    QPixmap getRawPixmap(bool) override { return image; }
    QPainterPath shotPath() override
    {
        QPainterPath path;
        path.addRect(QRectF(image.rect()));
        return path;
    }
    QRect shotRect() override { return QRect(QPoint(40, 30), image.size()); }
    QString resolveVariable(QString name, bool* known) override
    {
        *known = name == QLatin1String("title");
        return *known ? QStringLiteral("Target") : QString();
    }
    void exitShot() override { ++exits; }
    void refreshPreview(bool enable) override { previews << enable; }

    QPixmap image;
    int exits = 0;
    QList<bool> previews;
};

// A shot shown in a window of its own, as the overlay is: it can be followed while its file is
// written, and its notices belong to its window.
class WindowShot : public QObject, public FakeShot
{
public:
    QObject* shotObject() override { return this; }
    QWidget* noticeWindow() override { return &window; }

    QWidget window;
};

class RecordingHandoff : public ShotHandoffSeam
{
public:
    RecordingHandoff() { ShotHandoffSeam::install(this); }
    ~RecordingHandoff() override { ShotHandoffSeam::install(nullptr); }
    bool pinFromMimeData(const QMimeData* mime) override
    {
        calls << QStringLiteral("pin");
        pinnedMeta = GetClipMetaDataToMimeData(mime);
        return accept;
    }
    bool pinWindowRegion(QRect, std::optional<QPoint>) override
    {
        calls << QStringLiteral("winroi");
        return accept;
    }
    QString saveWithDialog(const QPixmap&) override
    {
        calls << QStringLiteral("dialog");
        return QString();
    }
    bool printImage(const QPixmap&) override
    {
        calls << QStringLiteral("print");
        return accept;
    }
    bool translateImage(const QPixmap&, int mode) override
    {
        calls << QStringLiteral("translate%1").arg(mode);
        return accept;
    }
    bool recognizeTable(const QPixmap&) override
    {
        calls << QStringLiteral("table");
        return accept;
    }
    bool recognizeFormula(const QPixmap&) override
    {
        calls << QStringLiteral("formula");
        return accept;
    }
    QString decodeQRCode(const QPixmap&, bool* available) override
    {
        calls << QStringLiteral("qr");
        *available = true;
        return accept ? QStringLiteral("qr text") : QString();
    }
    void playShutterSound(int moment) override { sounds << moment; }
    void trackShotAction(const QString&, const QString&, bool) override {}
    void trackShotFailure(const QString& reason, const QString& action) override
    {
        failures << reason + QLatin1Char('/') + action;
    }

    bool accept = true;
    QStringList calls;
    QList<int> sounds;
    QStringList failures;
    ClipMetaData pinnedMeta;
};

class RecordingNotifications : public NotificationSeam
{
public:
    RecordingNotifications() { NotificationSeam::install(this); }
    ~RecordingNotifications() override { NotificationSeam::install(nullptr); }
    bool showNotification(const AppNotice& notice) override
    {
        texts << notice.text;
        causes << notice.cause.data();
        return true;
    }
    bool showToast(int, const QString& text, int) override
    {
        texts << text;
        return true;
    }
    bool showWarningBox(const QString&, const QString& text) override
    {
        texts << text;
        return true;
    }
    QStringList texts;
    QList<QWidget*> causes;
};

QString& quickSavePattern()
{
    static QString value;
    return value;
}

int& quickSaveConflict()
{
    static int value = 1;
    return value;
}

class FinishActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfStorage::instance()->registerConf(QStringLiteral("Save.QuickSave"), &quickSavePattern());
        // Through the store: another suite of the process may have bound the key first.
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"), dir.filePath(QStringLiteral("shots/Shot.png")));
        if (!ConfStorage::instance()->contains(QStringLiteral("Save.QuickSave.whenConflict"))) {
            ConfStorage::instance()->registerConf(QStringLiteral("Save.QuickSave.whenConflict"),
                                                  &quickSaveConflict());
        }
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave.whenConflict"), 1);
        shot.image = QPixmap(8, 6);
        shot.image.fill(Qt::red);
        QGuiApplication::clipboard()->clear();
    }

    QTemporaryDir dir;
    FakeShot shot;
    RecordingHandoff handoff;
    RecordingNotifications notes;
};

TEST_F(FinishActions, EachActionDoesItsOwnPartAndEndsTheShotOnlyWhenItSucceeded)
{
    struct Case
    {
        int action;
        bool accept;
        QString call; // hand-off asked, empty for none
        int exits;
        bool clipboardImage;
    };
    const Case cases[] = {
        {ShotAction::Copy, true, {}, 1, true},
        {ShotAction::Pin, true, QStringLiteral("pin"), 1, false},
        {ShotAction::Pin, false, QStringLiteral("pin"), 0, false},
        {ShotAction::Save, true, QStringLiteral("dialog"), 1, false},
        {ShotAction::Translate, true, QStringLiteral("translate1"), 1, false},
        {ShotAction::Translate, false, QStringLiteral("translate1"), 0, false},
        {ShotAction::OcrTable, true, QStringLiteral("table"), 1, false},
        // A table refused for its size was told by the table window's check; the shot ends.
        {ShotAction::OcrTable, false, QStringLiteral("table"), 1, false},
        {ShotAction::LatexRecognition, true, QStringLiteral("formula"), 1, false},
        {ShotAction::WinRoi, true, QStringLiteral("winroi"), 1, false},
        {ShotAction::WinRoi, false, QStringLiteral("winroi"), 0, false},
        {ShotAction::Print, true, QStringLiteral("print"), 1, false},
        {ShotAction::Print, false, QStringLiteral("print"), 0, false},
        {ShotAction::CopyQRCodeText, true, QStringLiteral("qr"), 1, false},
        {ShotAction::CopyQRCodeText, false, QStringLiteral("qr"), 1, false},
        {ShotAction::Edit, true, {}, 0, false},
        {ShotAction::LongShot, true, {}, 0, false},
        {ShotAction::GifShot, true, {}, 0, false},
        {ShotAction::Close, true, {}, 0, false},
        {ShotAction::ImageEdit, true, {}, 0, false},
    };
    for (const Case& c : cases) {
        FakeShot fresh;
        fresh.image = shot.image;
        handoff.accept = c.accept;
        handoff.calls.clear();
        QGuiApplication::clipboard()->clear();
        fresh.runAction(c.action);
        const QString label = QStringLiteral("action %1 accept %2").arg(c.action).arg(c.accept);
        EXPECT_EQ(handoff.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << qPrintable(label);
        EXPECT_EQ(fresh.exits, c.exits) << qPrintable(label);
        EXPECT_EQ(clipboardHasImage(), c.clipboardImage) << qPrintable(label);
    }
}

TEST_F(FinishActions, ValuesWithoutAnActionOnlyWarn)
{
    for (int action : {5, 15, 16, 18, 99}) {
        LogCapture log;
        shot.runAction(action);
        EXPECT_TRUE(
            log.contains(QStringLiteral("[JuxAbstractShot::runAction] unknown action %1").arg(action)))
            << action;
    }
    EXPECT_EQ(shot.exits, 0);
    EXPECT_TRUE(handoff.calls.isEmpty());
}

TEST_F(FinishActions, CopyPutsTheImageWithItsPlaceOnTheClipboardAndPlaysTheCopySound)
{
    shot.runAction(ShotAction::Copy);
    ASSERT_TRUE(clipboardHasImage());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).size(), QSize(8, 6));
    EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(kVelmoMimeFormat)));
    EXPECT_EQ(GetClipMetaDataToMimeData(mime).pastePos, QPoint(40, 30));
    EXPECT_EQ(handoff.sounds, QList<int>{16});
    EXPECT_EQ(shot.exits, 1);
}

TEST_F(FinishActions, AnEmptyExportKeepsTheShotOpenAndTellsTheUser)
{
    shot.image = QPixmap();
    for (int action : {ShotAction::Copy, ShotAction::Pin, ShotAction::QuickSave, ShotAction::Translate,
                       ShotAction::OcrTable, ShotAction::LatexRecognition, ShotAction::Print,
                       ShotAction::CopyQRCodeText}) {
        notes.texts.clear();
        shot.runAction(action);
        EXPECT_EQ(shot.exits, 0) << action;
        EXPECT_TRUE(handoff.calls.isEmpty()) << action;
        if (action != ShotAction::Pin && action != ShotAction::Print) {
            EXPECT_FALSE(notes.texts.isEmpty()) << action;
        }
    }
    EXPECT_TRUE(handoff.failures.contains(QStringLiteral("image_export_failed/copy")));
    EXPECT_TRUE(handoff.failures.contains(QStringLiteral("image_export_failed/translate")));
}

TEST_F(FinishActions, QuickSaveWritesThePatternAndNumbersAClash)
{
    shot.runAction(ShotAction::QuickSave);
    FakeShot second;
    second.image = shot.image;
    second.runAction(ShotAction::QuickSave);
    // The files are written on the background pool.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const QString folder = dir.filePath(QStringLiteral("shots"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("Shot.png"), QStringLiteral("Shot_1.png")}));
    EXPECT_EQ(QImage(folder + QStringLiteral("/Shot_1.png")).size(), QSize(8, 6));
    EXPECT_EQ(shot.exits, 1);
    EXPECT_EQ(second.exits, 1);
    EXPECT_EQ(handoff.sounds, (QList<int>{8, 8}));
}

TEST_F(FinishActions, AQuickSaveThatCannotWriteKeepsTheShotAndSaysWhy)
{
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file where the folder should be.
    ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"), dir.filePath(QStringLiteral("blocked/Shot.png")));
    shot.runAction(ShotAction::QuickSave);
    EXPECT_EQ(shot.exits, 0);
    EXPECT_TRUE(handoff.failures.contains(QStringLiteral("save_failed/save")));
    ASSERT_FALSE(notes.texts.isEmpty());
    EXPECT_TRUE(notes.texts.last().startsWith(QStringLiteral("Failed create dir")));
}

TEST_F(FinishActions, AShownShotEndsOnlyOnceItsQuickSaveIsWritten)
{
    struct Case
    {
        const char* name;
        const char* blocker; // made first: a file, or with a trailing slash a folder
        int conflict;
        int exits;
        const char* notice; // how the notice for the shot's window begins
    };
    const Case cases[] = {
        {"written", nullptr, 1, 1, "Saved to"},
        {"the file cannot be written", "shots/Shot.png/", 0, 0, "Failed to save to"},
        {"the folder cannot be made", "shots", 1, 0, "Failed create dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave"), folder.filePath(QStringLiteral("shots/Shot.png")));
        ConfStorage::instance()->set(QStringLiteral("Save.QuickSave.whenConflict"), c.conflict);
        if (c.blocker) {
            const QString blocker = folder.filePath(QLatin1String(c.blocker));
            if (blocker.endsWith(QLatin1Char('/'))) {
                ASSERT_TRUE(QDir().mkpath(blocker));
            } else {
                QFile file(blocker);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        notes.texts.clear();
        notes.causes.clear();
        handoff.failures.clear();
        WindowShot windowShot;
        windowShot.image = shot.image;
        windowShot.runAction(ShotAction::QuickSave);
        // Asked again while a write runs: no second file.
        windowShot.runAction(ShotAction::QuickSave);
        EXPECT_EQ(windowShot.exits, 0) << "the shot waits for its file";
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_EQ(windowShot.exits, c.exits);
        EXPECT_EQ(windowShot.quickSavePending(), false);
        const QStringList files =
            QDir(folder.filePath(QStringLiteral("shots"))).entryList({QStringLiteral("*.png")}, QDir::Files);
        EXPECT_EQ(files.size(), c.exits);
        ASSERT_FALSE(notes.texts.isEmpty());
        for (int i = 0; i < notes.texts.size(); ++i) {
            EXPECT_TRUE(notes.texts.at(i).startsWith(QLatin1String(c.notice)))
                << notes.texts.at(i).toStdString();
            // A failure notice belongs to the shot that stays; a success notice outlives it.
            EXPECT_EQ(notes.causes.at(i), c.exits ? nullptr : &windowShot.window);
        }
        EXPECT_EQ(handoff.failures.contains(QStringLiteral("save_failed/save")), c.exits == 0);
    }
}

TEST_F(FinishActions, SaveThroughTheDialogHidesTheFrozenImageFirst)
{
    shot.runAction(ShotAction::Save);
    EXPECT_EQ(shot.previews, QList<bool>{true});
    EXPECT_EQ(handoff.calls, QStringList{QStringLiteral("dialog")});
}

TEST(DirectSave, UniquePathsCountUpFromOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.png"));
    EXPECT_EQ(MakeUniqueFilePath(path), path);
    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_EQ(MakeUniqueFilePath(path), dir.filePath(QStringLiteral("a_1.png")));
    QFile(dir.filePath(QStringLiteral("a_1.png"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(MakeUniqueFilePath(path), dir.filePath(QStringLiteral("a_2.png")));
}

} // namespace

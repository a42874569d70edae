#include "pins/ClearRecordDialog.h"
#include "pins/PinRecordClearing.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "support/LogCapture.h"

#include "configuration/ConfStorage.h"
#include "support/StoreFolder.h"
#include "support/StoreSetting.h"
#include "utils/JuxLocalStorage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

void setMaxShots(int count)
{
    velmo::test::setStoreSetting(QString::fromLatin1(ScreenshotHistory::kMaxCountKey), count);
}

void setMaxAreas(int count)
{
    velmo::test::setStoreSetting(QString::fromLatin1(ShotRectHistory::kMaxCountKey), count);
}

// Fresh histories, the settings registered as the schema will, a private local key store.
class HistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history folder lies beside the test program, which parallel test processes share.
        setMaxShots(100);
        setMaxAreas(100);
        ASSERT_TRUE(storeDir.isValid());
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        ScreenshotHistory().clear();
        ScreenshotHistory::instance() = ScreenshotHistory();
        ShotRectHistory::instance()->clear();
    }
    void TearDown() override
    {
        // The limits as the schema has them, for the tests after these.
        setMaxShots(100);
        setMaxAreas(100);
        ScreenshotHistory().clear();
        ScreenshotHistory::instance() = ScreenshotHistory();
        ShotRectHistory::instance()->clear();
    }

    static QVariantMap entry(int n)
    {
        const QByteArray suffix = QByteArray::number(n);
        return QVariantMap{{QStringLiteral("BgLayer"), QByteArray(QByteArray("bg") + suffix)},
                           {QStringLiteral("mark"), QByteArray(QByteArray("mark") + suffix)},
                           {QStringLiteral("sect"), QByteArray(QByteArray("sect") + suffix)}};
    }
    static QStringList filesOnDisk()
    {
        return QDir(ScreenshotHistory::folderPath()).entryList(QDir::Files, QDir::Name);
    }

    velmo::test::StoreFolder storeDir;
};

TEST_F(HistoryTest, EntriesRoundTripInTheirFiles)
{
    ScreenshotHistory history;
    EXPECT_TRUE(history.add(entry(1)));
    ASSERT_EQ(history.count(), 1);
    EXPECT_EQ(history.load(-1), entry(1));
    const QString name = history.fileNames().first();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".his")));
    EXPECT_EQ(name.size(), 13 + 4);
    // The file is a QDataStream of the map, readable by any Qt 5 reader.
    QFile file(ScreenshotHistory::folderPath() + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QVariantMap read;
    in >> read;
    EXPECT_EQ(read, entry(1));
}

TEST_F(HistoryTest, TheLimitDropsTheOldestFiles)
{
    setMaxShots(3);
    ScreenshotHistory history;
    for (int i = 1; i <= 4; ++i) {
        history.add(entry(i));
    }
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(filesOnDisk().size(), 3);
    EXPECT_EQ(history.load(0), entry(2));
    EXPECT_EQ(history.load(-1), entry(4));
}

TEST_F(HistoryTest, LoweringTheLimitTakesEffectAtTheNextAdd)
{
    ScreenshotHistory history;
    for (int i = 1; i <= 5; ++i) {
        history.add(entry(i));
    }
    setMaxShots(2);
    EXPECT_EQ(history.count(), 5);
    history.add(entry(6));
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(filesOnDisk().size(), 2);
    EXPECT_EQ(history.load(0), entry(5));
}

TEST_F(HistoryTest, LimitZeroKeepsNothing)
{
    ScreenshotHistory history;
    history.add(entry(1));
    setMaxShots(0);
    EXPECT_TRUE(history.load(-1).isEmpty());
    EXPECT_TRUE(history.load(0).isEmpty());
    history.add(entry(2));
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(filesOnDisk().isEmpty());
}

TEST_F(HistoryTest, AddsWithinOneMillisecondKeepTheirOwnFiles)
{
    ScreenshotHistory history;
    for (int i = 1; i <= 5; ++i) {
        history.add(entry(i));
    }
    EXPECT_EQ(history.fileNames().removeDuplicates(), 0);
    EXPECT_EQ(filesOnDisk().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(history.load(i), entry(i + 1));
    }
}

struct IndexCase
{
    int index;
    int entry; // 0: nothing
};

class HistoryIndexTest : public HistoryTest, public ::testing::WithParamInterface<IndexCase>
{
};

TEST_P(HistoryIndexTest, NegativeIndexesCountFromTheNewest)
{
    ScreenshotHistory history;
    for (int i = 1; i <= 3; ++i) {
        history.add(entry(i));
    }
    const QVariantMap loaded = history.load(GetParam().index);
    if (GetParam().entry == 0) {
        EXPECT_TRUE(loaded.isEmpty());
    } else {
        EXPECT_EQ(loaded, entry(GetParam().entry));
    }

    ShotRectHistory areas;
    for (int i = 1; i <= 3; ++i) {
        areas.add(QByteArray(QByteArray("sect") + QByteArray::number(i)));
    }
    const QByteArray area = areas.at(GetParam().index);
    if (GetParam().entry == 0) {
        EXPECT_TRUE(area.isEmpty());
    } else {
        EXPECT_EQ(area, QByteArray(QByteArray("sect") + QByteArray::number(GetParam().entry)));
    }
}

INSTANTIATE_TEST_SUITE_P(Indexes, HistoryIndexTest,
                         ::testing::Values(IndexCase{-1, 3}, IndexCase{-2, 2}, IndexCase{-3, 1},
                                           IndexCase{-4, 0}, IndexCase{0, 1}, IndexCase{2, 3},
                                           IndexCase{3, 0}));

TEST_F(HistoryTest, OnlyHisFilesAreListedOldestFirst)
{
    const QString folder = ScreenshotHistory::folderPath();
    const QDateTime base = QDateTime::currentDateTime().addSecs(-100);
    struct File
    {
        const char* name;
        int age;
    };
    for (const File& f : {File{"300.his", 10}, File{"123.his", 30}, File{"a.HIS", 50}, File{"note.txt", 60},
                          File{"200.his", 20}}) {
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        file.setFileTime(base.addSecs(-f.age), QFileDevice::FileModificationTime);
    }
    ScreenshotHistory history;
    EXPECT_EQ(history.fileNames(),
              QStringList({QStringLiteral("123.his"), QStringLiteral("200.his"), QStringLiteral("300.his")}));
}

TEST_F(HistoryTest, UnreadableEntryLoadsEmpty)
{
    ScreenshotHistory history;
    history.add(entry(1));
    QFile file(ScreenshotHistory::folderPath() + QLatin1Char('/') + history.fileNames().first());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\x00\x00\x00\x05garbage", 11);
    file.close();
    LogCapture log;
    EXPECT_TRUE(history.load(-1).isEmpty());
    QFile::remove(file.fileName());
    EXPECT_TRUE(history.load(-1).isEmpty());
}

TEST_F(HistoryTest, ClearRemovesTheFolderWhichComesBackWithTheNextEntry)
{
    ScreenshotHistory history;
    history.add(entry(1));
    const QString folder = ScreenshotHistory::folderPath();
    history.clear();
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    history.add(entry(2));
    EXPECT_EQ(history.load(-1), entry(2));
}

TEST_F(HistoryTest, AreaRecordsSkipARepeatOfTheNewest)
{
    ShotRectHistory areas;
    areas.add("A");
    areas.add("A");
    EXPECT_EQ(areas.count(), 1);
    areas.add("B");
    areas.add("A");
    EXPECT_EQ(areas.count(), 3);
}

TEST_F(HistoryTest, AreaRecordsKeepTheNewestWithinTheLimitAndPersist)
{
    setMaxAreas(2);
    {
        ShotRectHistory areas;
        areas.add("A");
        areas.add("B");
        areas.add("C");
        EXPECT_EQ(areas.count(), 2);
        EXPECT_EQ(areas.at(0), QByteArray("B"));
    }
    ShotRectHistory reread;
    ASSERT_EQ(reread.count(), 2);
    EXPECT_EQ(reread.at(-1), QByteArray("C"));
    EXPECT_EQ(reread.at(-2), QByteArray("B"));
}

TEST_F(HistoryTest, AreaLimitZeroAddsNothingAndAnswersNothing)
{
    ShotRectHistory areas;
    areas.add("A");
    setMaxAreas(0);
    areas.add("B");
    EXPECT_EQ(areas.count(), 1);
    EXPECT_TRUE(areas.at(-1).isEmpty());
}

TEST_F(HistoryTest, AreaClearRemovesTheStoredValue)
{
    ShotRectHistory areas;
    areas.add("A");
    EXPECT_TRUE(LocalStorage.contains(QString::fromLatin1(ShotRectHistory::kStoreKey)));
    areas.clear();
    EXPECT_FALSE(LocalStorage.contains(QString::fromLatin1(ShotRectHistory::kStoreKey)));
    EXPECT_EQ(ShotRectHistory().count(), 0);
}

TEST_F(HistoryTest, UnreadableStoredAreasGiveAnEmptyHistory)
{
    const QString key = QString::fromLatin1(ShotRectHistory::kStoreKey);
    LogCapture log;
    LocalStorage.set(key, QByteArray("\x00\x00\x00\x09xx", 6));
    EXPECT_EQ(ShotRectHistory().count(), 0);
    LocalStorage.set(key, QVariantMap{{QStringLiteral("a"), 1}});
    EXPECT_EQ(ShotRectHistory().count(), 0);
}

// The pin manager as the dialog reaches it.
class FakePinClearing : public PinRecordClearing
{
public:
    bool clearPinHistory() override
    {
        ++historyClears;
        return clears;
    }
    bool clearPinsOnScreen() override
    {
        ++screenClears;
        return clears;
    }
    // False: the pin manager could not clear its records.
    bool clears = true;
    int historyClears = 0;
    int screenClears = 0;
};

class ClearRecordDialogTest : public HistoryTest
{
protected:
    void SetUp() override
    {
        HistoryTest::SetUp();
        ClearRecordDialog::setMessenger([this](QWidget*, const QString& title, const QString& message) {
            messages << title + QStringLiteral(": ") + message;
        });
        ScreenshotHistory::instance().add(entry(1));
        ShotRectHistory::instance()->add("A");
    }
    void TearDown() override
    {
        if (ClearRecordDialog* dialog = ClearRecordDialog::current()) {
            delete dialog;
        }
        ClearRecordDialog::setMessenger(nullptr);
        PinRecordClearing::setInstance(nullptr);
        HistoryTest::TearDown();
    }

    QStringList messages;
};

TEST_F(ClearRecordDialogTest, FormHasItsTitleTicksAndButtons)
{
    ClearRecordDialog* dialog = ClearRecordDialog::open(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Clear record data"));
    struct Box
    {
        const char* name;
        const char* text;
        bool ticked;
    };
    for (const Box& b : {Box{"cboxClearShotHistory", "Clear screenshot history", true},
                         Box{"cboxClearShotRangeHistory", "Clear screenshot range history", true},
                         Box{"cboxClearPinHistory", "Clear Pin history", true},
                         Box{"cboxClearPinOnScreen", "Clear Pin on screen", false}}) {
        auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(b.name));
        ASSERT_NE(box, nullptr) << b.name;
        EXPECT_EQ(box->text(), QString::fromLatin1(b.text));
        EXPECT_EQ(box->isChecked(), b.ticked) << b.name;
    }
    auto* clear = dialog->findChild<QPushButton*>(QStringLiteral("btnClear"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->property("DangerButton").toString(), QStringLiteral("1"));
    EXPECT_NE(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_2")), nullptr);
}

TEST_F(ClearRecordDialogTest, NothingTickedAsksAndClearsNothing)
{
    ClearRecordDialog* dialog = ClearRecordDialog::open(nullptr);
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        box->setChecked(false);
    }
    dialog->btnClear->click();
    EXPECT_EQ(messages,
              QStringList({QStringLiteral("Clear record: Please select the record to be deleted")}));
    EXPECT_EQ(ScreenshotHistory::instance().count(), 1);
    EXPECT_EQ(ShotRectHistory::instance()->count(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ClearRecordDialogTest, ClearsTheTickedRecordsThenCloses)
{
    FakePinClearing pins;
    PinRecordClearing::setInstance(&pins);
    QPointer<ClearRecordDialog> dialog = ClearRecordDialog::open(nullptr);
    dialog->btnClear->click();
    EXPECT_EQ(ScreenshotHistory::instance().count(), 0);
    EXPECT_EQ(ShotRectHistory::instance()->count(), 0);
    EXPECT_EQ(pins.historyClears, 1);
    EXPECT_EQ(pins.screenClears, 0);
    EXPECT_EQ(messages, QStringList({QStringLiteral("Clear record: Clear record success")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(ClearRecordDialogTest, PinRecordsThatCouldNotBeClearedAreReportedInsteadOfSuccess)
{
    FakePinClearing pins;
    pins.clears = false;
    PinRecordClearing::setInstance(&pins);
    ClearRecordDialog* dialog = ClearRecordDialog::open(nullptr);
    dialog->btnClear->click();
    EXPECT_EQ(ScreenshotHistory::instance().count(), 0);
    EXPECT_EQ(messages, QStringList({QStringLiteral("Clear record: Some records could not be cleared")}));
    EXPECT_EQ(pins.historyClears, 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ClearRecordDialogTest, OpenShowsTheSameDialogUntilItCloses)
{
    ClearRecordDialog* first = ClearRecordDialog::open(nullptr);
    first->cboxClearPinOnScreen->setChecked(true);
    EXPECT_EQ(ClearRecordDialog::open(nullptr), first);
    QPointer<ClearRecordDialog> guard(first);
    first->btnCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(guard.isNull());
    ClearRecordDialog* second = ClearRecordDialog::open(nullptr);
    EXPECT_FALSE(second->cboxClearPinOnScreen->isChecked());
}

} // namespace

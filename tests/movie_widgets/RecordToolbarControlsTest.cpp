// The recording tool bar's buttons, time and frame-rate labels and the mode panel: the glyph a
// button shows and reports, the time and delay texts, and the settings the choices write.
#include "SettingsWriteLog.h"

#include "movie/widgets/FloatPlaneFps.h"
#include "movie/widgets/FloatPlaneRecordTime.h"
#include "movie/widgets/JuxRecordButton.h"
#include "movie/widgets/JuxRecordFpsLabel.h"
#include "movie/widgets/JuxRecordPauseButton.h"
#include "movie/widgets/JuxRecordTimeLable.h"
#include "movie/widgets/RecordModePanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kStart(QChar(0xE62F));
const QString kStop(QChar(0xE692));
const QString kPause(QChar(0xE622));
const QString kContinue(QChar(0xE624));

// What a two-state glyph button shows and reports, from whatever it showed before.
TEST(RecordToolbarButtons, ClickShowsTheOtherGlyphAndReportsIt)
{
    const struct
    {
        const char* name;
        QString shownBefore;
        QString shownAfter;
        bool reported;
    } recordCases[] = {
        {"start glyph", kStart, kStop, true},
        {"stop glyph", kStop, kStart, false},
        {"foreign text counts as recording", QStringLiteral("x"), kStart, false},
    };
    for (const auto& c : recordCases) {
        JuxRecordButton button;
        button.setText(c.shownBefore);
        QSignalSpy reports(&button, &JuxRecordButton::sigRecordStateChanged);
        button.click();
        EXPECT_EQ(button.text(), c.shownAfter) << c.name;
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_EQ(reports.at(0).at(0).toBool(), c.reported) << c.name;
    }
    const struct
    {
        const char* name;
        QString shownBefore;
        QString shownAfter;
        bool reported;
    } pauseCases[] = {
        {"pause glyph", kPause, kContinue, true},
        {"continue glyph", kContinue, kPause, false},
        {"foreign text counts as paused", QStringLiteral("x"), kPause, false},
    };
    for (const auto& c : pauseCases) {
        JuxRecordPauseButton button;
        button.setText(c.shownBefore);
        QSignalSpy reports(&button, &JuxRecordPauseButton::sigPauseStateChanged);
        button.click();
        EXPECT_EQ(button.text(), c.shownAfter) << c.name;
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_EQ(reports.at(0).at(0).toBool(), c.reported) << c.name;
    }
}

TEST(RecordToolbarButtons, SettingTheStateIsSilentAndIdempotent)
{
    JuxRecordButton record;
    EXPECT_EQ(record.objectName(), QStringLiteral("PlayPauseButton"));
    EXPECT_FALSE(record.isRecording());
    QSignalSpy recordReports(&record, &JuxRecordButton::sigRecordStateChanged);
    record.setRecording(true);
    record.setRecording(true);
    EXPECT_EQ(record.text(), kStop);
    EXPECT_TRUE(record.isRecording());
    EXPECT_TRUE(recordReports.isEmpty());
    record.click();
    ASSERT_EQ(recordReports.size(), 1);
    EXPECT_FALSE(recordReports.at(0).at(0).toBool());

    JuxRecordPauseButton pause;
    QSignalSpy pauseReports(&pause, &JuxRecordPauseButton::sigPauseStateChanged);
    pause.setPause(true);
    pause.setPause(true);
    EXPECT_EQ(pause.text(), kContinue);
    pause.setPause(false);
    EXPECT_EQ(pause.text(), kPause);
    EXPECT_TRUE(pauseReports.isEmpty());
}

TEST(RecordTimeLabel, ShowsTheDelayBeforeAndTheElapsedTimeDuringARecording)
{
    const struct
    {
        const char* name;
        int delaySeconds;
        bool recording;
        qint64 elapsedMs;
        const char* shown;
    } cases[] = {
        {"no delay, idle", 0, false, 0, "00:00"},
        {"5 s delay", 5, false, 0, "-0:05"},
        {"10 s delay", 10, false, 0, "-0:10"},
        {"delay ignored while recording", 5, true, 0, "00:00"},
        {"65 s recorded", 5, true, 65000, "01:05"},
        {"just under a second", 0, true, 999, "00:00"},
        {"100 minutes", 0, true, 6000000, "100:00"},
        {"elapsed time ignored when idle", 3, false, 65000, "-0:03"},
    };
    for (const auto& c : cases) {
        SettingsWriteLog settings;
        gJuxMovieConfig.record.delay = c.delaySeconds;
        JuxRecordTimeLable label;
        label.setIsRecording(c.recording);
        label.setRecordTime(c.elapsedMs);
        EXPECT_EQ(label.text(), QLatin1String(c.shown)) << c.name;
    }
}

TEST(RecordTimeLabel, TakesANewTimeOnlyWhenItsSecondChanges)
{
    SettingsWriteLog settings;
    JuxRecordTimeLable label;
    label.setIsRecording(true);
    label.setRecordTime(1000);
    label.setRecordTime(1999);
    EXPECT_EQ(label.recordTime(), 1000);
    EXPECT_EQ(label.text(), QStringLiteral("00:01"));
    label.setRecordTime(2000);
    EXPECT_EQ(label.text(), QStringLiteral("00:02"));
}

TEST(RecordTimeLabel, ChoosingADelayWritesItAndTheLabelCountsItDown)
{
    SettingsWriteLog settings;
    JuxRecordTimeLable label;
    QListWidget* list = label.delayPanel()->list();
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    EXPECT_EQ(texts, (QStringList{"No delay", "-1s", "-2s", "-3s", "-5s", "-10s"}));
    EXPECT_EQ(list->currentRow(), 0);

    QListWidgetItem* fiveSeconds = list->item(4);
    emit list->itemClicked(fiveSeconds);
    EXPECT_EQ(gJuxMovieConfig.record.delay, 5);
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.delay")), QVariant(5));
    EXPECT_EQ(label.text(), QStringLiteral("-0:05"));
}

TEST(RecordTimeLabel, TheDelayChoiceCannotOpenDuringARecording)
{
    SettingsWriteLog settings;
    JuxRecordTimeLable label;
    EXPECT_TRUE(label.delayPanel()->displayEnable());
    label.setIsRecording(true);
    EXPECT_FALSE(label.delayPanel()->displayEnable());
    label.setIsRecording(false);
    EXPECT_TRUE(label.delayPanel()->displayEnable());
}

TEST(RecordFpsLabel, ChoosingThirtyWritesTheFrameRate)
{
    SettingsWriteLog settings;
    JuxRecordFpsLabel label;
    EXPECT_EQ(label.text(), QStringLiteral("24FPS"));
    QListWidget* list = label.fpsPanel()->list();
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    EXPECT_EQ(texts, (QStringList{"5FPS", "16FPS", "24FPS", "30FPS", "60FPS"}));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("24FPS"));

    emit list->itemClicked(list->findItems(QStringLiteral("30FPS"), Qt::MatchExactly).value(0));
    EXPECT_EQ(gJuxMovieConfig.record.fps, 30);
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.fps")), QVariant(30));
    EXPECT_EQ(label.text(), QStringLiteral("30FPS"));
}

TEST(RecordFpsLabel, AStoredRateThatIsNoChoiceLeavesNoRowCurrent)
{
    SettingsWriteLog settings;
    gJuxMovieConfig.record.fps = 25;
    JuxRecordFpsLabel label;
    EXPECT_EQ(label.text(), QStringLiteral("25FPS"));
    EXPECT_EQ(label.fpsPanel()->list()->currentItem(), nullptr);
}

// Every choice is read whole: no row cut at the list's frame, no scroll bar over the texts.
TEST(RecordChoiceLists, EveryRowFitsWithoutScrolling)
{
    SettingsWriteLog settings;
    JuxRecordTimeLable time;
    JuxRecordFpsLabel fps;
    const struct
    {
        const char* name;
        QListWidget* list;
    } cases[] = {{"delay", time.delayPanel()->list()}, {"frame rate", fps.fpsPanel()->list()}};
    for (const auto& c : cases) {
        int rows = 0;
        for (int row = 0; row < c.list->count(); ++row) {
            rows += c.list->sizeHintForRow(row);
        }
        const int frame = 2 * c.list->frameWidth();
        EXPECT_GE(c.list->width() - frame, c.list->sizeHintForColumn(0)) << c.name;
        EXPECT_GE(c.list->height() - frame, rows) << c.name;
        EXPECT_EQ(c.list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << c.name;
        EXPECT_EQ(c.list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << c.name;
    }
}

TEST(RecordModePanelTest, ReportsAChosenModeButNotOneSetFromOutside)
{
    SettingsWriteLog settings;
    gJuxMovieConfig.record.recordMode = 1;
    QPushButton anchor;
    RecordModePanel panel(&anchor);
    EXPECT_EQ(panel.selectedMode(), 1);
    QSignalSpy chosen(&panel, &RecordModePanel::sigRecordModeSelected);

    panel.setSelectedMode(0);
    panel.setSelectedMode(7);
    EXPECT_EQ(panel.selectedMode(), 0);
    EXPECT_TRUE(chosen.isEmpty());

    auto* quick = panel.findChildren<QAbstractButton*>(QStringLiteral("qualityRadioButton")).value(1);
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->text(), QStringLiteral("Quick Recording"));
    quick->click();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    // The window stores the mode itself.
    EXPECT_TRUE(settings.writes.isEmpty());
}

} // namespace

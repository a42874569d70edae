// The other playback controls: the time label's and the ready-made bar's texts, the play/pause
// toggle, the speed label with its list, and the bar's style sheet and forwarded signals.
#include "movie/widgets/FloatPlanePlaySpeed.h"
#include "movie/widgets/JuxPlayCtrlWidget.h"
#include "movie/widgets/JuxPlayTimeLable.h"
#include "movie/widgets/PlayCtrlStyleSheet.h"
#include "movie/widgets/PlayPauseButton.h"
#include "movie/widgets/PlayProgressBar.h"
#include "movie/widgets/PlaySpeedLabel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kPlaying(QChar(0xE622));
const QString kPaused(QChar(0xE624));

TEST(PlayTimeTexts, TheLabelTruncatesAndTheBarRoundsSeconds)
{
    const struct
    {
        long long durationMs;
        long long playMs;
        const char* label; // JuxPlayTimeLable
        const char* bar;   // JuxPlayCtrlWidget
    } cases[] = {
        {0, 61999, "01:01", "01:02/00:00"},           {3600000, 0, "00:00/60:00", "00:00/60:00"},
        {59500, 59499, "00:59/00:59", "00:59/01:00"}, {125000, 65500, "01:05/02:05", "01:06/02:05"},
        {-1, 1000, "00:01", "00:01/00:00"},           {6000000, 5999999, "99:59/100:00", "100:00/100:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        JuxPlayTimeLable label;
        label.setDuration(c.durationMs);
        label.setPlayTime(c.playMs);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.label));
        JuxPlayCtrlWidget bar;
        bar.setDuration(c.durationMs);
        bar.setPlayTime(c.playMs);
        EXPECT_EQ(bar.playTimeLabel()->text(), QString::fromLatin1(c.bar));
    }
}

TEST(PlayTimeTexts, TheLabelTakesAPlayTimeOnlyInANewSecond)
{
    JuxPlayTimeLable label;
    EXPECT_EQ(label.text(), QStringLiteral("00:00"));
    EXPECT_EQ(label.durationMs(), -1);
    const struct
    {
        long long setMs;
        long long storedMs;
        const char* text;
    } steps[] = {{400, 0, "00:00"},
                 {1200, 1200, "00:01"},
                 {1900, 1200, "00:01"},
                 {2000, 2000, "00:02"},
                 {1999, 1999, "00:01"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.setMs);
        label.setPlayTime(s.setMs);
        EXPECT_EQ(label.playTimeMs(), s.storedMs);
        EXPECT_EQ(label.text(), QString::fromLatin1(s.text));
    }
}

TEST(PlayPauseButton, AClickTogglesAndReportsSetPlayOnlyShows)
{
    PlayPauseButton button;
    QSignalSpy reported(&button, &PlayPauseButton::sigPlay);
    EXPECT_EQ(button.text(), kPaused);
    EXPECT_EQ(button.objectName(), QStringLiteral("PlayPauseButton"));
    const struct
    {
        const char* step;
        bool click;
        bool setPlay;
        const QString& text;
        QList<bool> reported;
    } steps[] = {
        {"click while paused", true, false, kPlaying, {true}},
        {"click while playing", true, false, kPaused, {false}},
        {"setPlay(true)", false, true, kPlaying, {}},
        {"setPlay(true) again", false, true, kPlaying, {}},
        {"click after setPlay", true, false, kPaused, {false}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        reported.clear();
        if (s.click) {
            QTest::mouseClick(&button, Qt::LeftButton);
        } else {
            button.setPlay(s.setPlay);
        }
        EXPECT_EQ(button.text(), s.text);
        EXPECT_EQ(button.isPlay(), s.text == kPlaying);
        QList<bool> got;
        for (const QList<QVariant>& args : reported) {
            got << args.at(0).toBool();
        }
        EXPECT_EQ(got, s.reported);
    }
}

QListWidgetItem* itemWithText(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? found.first() : nullptr;
}

TEST(PlaySpeedLabel, ChoosingInTheListShowsAndReportsTheSpeedOnce)
{
    PlaySpeedLabel label;
    QListWidget* list = label.speedPanel()->listWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(label.getPanel(), label.speedPanel());
    EXPECT_EQ(list->objectName(), QStringLiteral("PlaySpeedListWidget"));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
        EXPECT_EQ(list->item(i)->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_EQ(texts, QStringList({"0.2X", "0.5X", "0.8X", "1.0X", "1.2X", "1.5X", "1.8X", "2.0X"}));
    EXPECT_EQ(label.text(), QStringLiteral("1.0X"));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("1.0X"));

    QSignalSpy chosen(&label, &PlaySpeedLabel::sigSpeedChanged);
    for (const char* text : {"1.5X", "0.2X", "2.0X"}) {
        SCOPED_TRACE(text);
        chosen.clear();
        QListWidgetItem* item = itemWithText(list, QString::fromLatin1(text));
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
        EXPECT_EQ(label.text(), QString::fromLatin1(text));
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_DOUBLE_EQ(chosen.first().at(0).toDouble(), QString::fromLatin1(text).chopped(1).toDouble());
        EXPECT_DOUBLE_EQ(label.getSpeed(), chosen.first().at(0).toDouble());
    }
}

TEST(PlaySpeedLabel, SetSpeedShowsOneDecimalWithoutReporting)
{
    const struct
    {
        double speed;
        const char* text;
    } cases[] = {{0.5, "0.5X"}, {2.0, "2.0X"}, {1.24, "1.2X"}, {3.0, "3.0X"}, {0.1, "0.1X"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PlaySpeedLabel label;
        QSignalSpy chosen(&label, &PlaySpeedLabel::sigSpeedChanged);
        label.setSpeed(c.speed);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(label.getSpeed(), c.speed);
        EXPECT_TRUE(chosen.isEmpty());
    }
}

TEST(PlaySpeedLabel, TheListMarksTheLabelsSpeedWhenItOpens)
{
    PlaySpeedLabel label;
    label.setSpeed(1.8);
    label.speedPanel()->beforeVisible(true);
    EXPECT_EQ(label.speedPanel()->listWidget()->currentItem()->text(), QStringLiteral("1.8X"));
    // Every row of the list shows: it is as tall as its rows.
    QListWidget* list = label.speedPanel()->listWidget();
    EXPECT_GE(list->height(), 8 * list->sizeHintForRow(0));
}

TEST(JuxPlayCtrlWidget, ItsSheetStylesTheBarForTheScreensRatio)
{
    JuxPlayCtrlWidget bar;
    bar.resize(400, 80);
    bar.show();
    QCoreApplication::processEvents();
    // The offscreen screen has 100 dpi; the x11 test checks 96 dpi, ratio 1.
    const double ratio = getPixelRatio(QCursor::pos());
    EXPECT_DOUBLE_EQ(bar.styledPixelRatio(), ratio);
    EXPECT_EQ(bar.objectName(), QStringLiteral("JuxPlayCtrlWidget"));
    // qproperty-barHeight: sca(12); qproperty-playedColor: var(ColorMain).
    EXPECT_EQ(bar.progressBar()->barHeight(), qRound(12 * ratio));
    EXPECT_EQ(bar.progressBar()->height(), int(std::ceil(qRound(12 * ratio) * 1.5)));
    EXPECT_EQ(bar.progressBar()->playedColor(),
              JuxStyleTheme::instance()->getColor(QStringLiteral("ColorMain")));
    EXPECT_EQ(bar.playPauseButton()->palette().color(QPalette::ButtonText), QColor(0xe1, 0x3d, 0x30));
    EXPECT_EQ(bar.playTimeLabel()->objectName(), QStringLiteral("playTimeLabel"));
    EXPECT_EQ(bar.playTimeLabel()->text(), QStringLiteral("00:00/00:00"));
}

TEST(JuxPlayCtrlWidget, ASheetInTheWorkingFolderIsNotTaken)
{
    // A sheet sets widget properties: one planted where the program starts would change them.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("res")));
    QFile planted(dir.filePath(QStringLiteral("res/JuxPlayCtrlWidget.qss")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("#PlayProgressBar { qproperty-barHeight: 90; qproperty-playedColor: #00ff00; }");
    planted.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    JuxPlayCtrlWidget bar;
    bar.show();
    QCoreApplication::processEvents();
    QDir::setCurrent(before);
    EXPECT_EQ(PlayCtrlStyleSheet::files(), QStringList{QStringLiteral(":/JuxMovie/JuxPlayCtrlWidget")});
    EXPECT_EQ(bar.progressBar()->barHeight(), qRound(12 * getPixelRatio(QCursor::pos())));
    EXPECT_NE(bar.progressBar()->playedColor(), QColor(0, 255, 0));
}

TEST(JuxPlayCtrlWidget, ForwardsTheControlsSignalsAndSetsItsParts)
{
    JuxPlayCtrlWidget bar;
    bar.resize(400, 80);
    bar.show();
    QCoreApplication::processEvents();
    QSignalSpy played(&bar, &JuxPlayCtrlWidget::sigPlayPause);
    QSignalSpy moved(&bar, &JuxPlayCtrlWidget::sigPlayTimeChanged);
    QSignalSpy ranged(&bar, &JuxPlayCtrlWidget::sigPlayRangeChanged);

    QTest::mouseClick(bar.playPauseButton(), Qt::LeftButton);
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played.first().at(0).toBool());
    bar.setPlayButtonState(false);
    EXPECT_FALSE(bar.playPauseButton()->isPlay());
    EXPECT_EQ(played.size(), 1);

    PlayProgressBar* progress = bar.progressBar();
    bar.setDuration(10000);
    bar.setPlayTime(2500);
    EXPECT_DOUBLE_EQ(progress->shownPositionMs(), 2500);
    const int y = progress->height() / 2;
    QTest::mousePress(progress, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(progress->xOfTime(5000)), y));
    QTest::mouseRelease(progress, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(progress->xOfTime(5000)), y));
    ASSERT_EQ(moved.size(), 1);
    EXPECT_NEAR(moved.first().at(0).toInt(), 5000, 40);

    const QPoint endAnchor = progress->rightAnchorRect().center().toPoint();
    QTest::mousePress(progress, Qt::LeftButton, Qt::NoModifier, endAnchor);
    QMouseEvent drag(QEvent::MouseMove, QPointF(progress->xOfTime(6000), y), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(progress, &drag);
    QTest::mouseRelease(progress, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(progress->xOfTime(6000)), y));
    ASSERT_EQ(ranged.size(), 1);
    EXPECT_EQ(ranged.first().at(0).toInt(), 0);
    EXPECT_NEAR(ranged.first().at(1).toInt(), 6000, 40);
    EXPECT_EQ(ranged.first().at(2).toInt(), 1);
}

} // namespace

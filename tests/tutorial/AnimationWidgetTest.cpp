// The timeline player: positions, steps, refused timelines and rates, and the clock's runs.
#include "support/LogCapture.h"
#include "tutorial/engine/AnimationWidget.h"

#include <QSignalSpy>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const char* const kTimelineWarning = "[AnimationWidget::setTimeline] Invalid duration, step starts or names";
const char* const kRateWarning = "[AnimationWidget::setPlaybackRate] Expected a finite rate in [0.1, 10]";

// Records every frame and, in one list, the order of frames and step signals.
class RecordingAnimation : public AnimationWidget
{
public:
    RecordingAnimation()
    {
        connect(this, &AnimationWidget::sigStepChanged, this,
                [this](int step) { events << QStringLiteral("step %1").arg(step); });
        connect(this, &AnimationWidget::sigStepsChanged, this, [this] { events << QStringLiteral("steps"); });
    }

    using AnimationWidget::setStepNames;
    using AnimationWidget::setTimeline;

    QVariantAnimation* clock() const { return findChild<QVariantAnimation*>(); }

    QVector<double> frames;
    QStringList events;

protected:
    void applyFrame(double position) override
    {
        frames << position;
        events << QStringLiteral("frame %1").arg(position);
    }
};

// 1000 ms in three steps starting at 0, 400 and 700.
void setThreeSteps(RecordingAnimation& animation)
{
    animation.setTimeline(1000, {0, 400, 700}, {QStringLiteral("Select"), QStringLiteral("Copy"),
                                                QStringLiteral("Paste")});
}

TEST(AnimationTimeline, NewWidgetIsStoppedLoopingAndEmpty)
{
    RecordingAnimation animation;
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Stopped);
    EXPECT_TRUE(animation.isLooping());
    EXPECT_DOUBLE_EQ(animation.playbackRate(), 1.0);
    EXPECT_EQ(animation.duration(), 0);
    EXPECT_EQ(animation.currentStep(), 0);
    EXPECT_EQ(animation.currentTime(), 0);

    QSignalSpy states(&animation, &AnimationWidget::sigPlaybackStateChanged);
    animation.play();
    animation.restart();
    animation.seek(300);
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Stopped);
    EXPECT_TRUE(animation.frames.isEmpty());
    EXPECT_EQ(states.count(), 0);

    // Pause and stop still set their state without a timeline, and stop moves nothing.
    animation.pause();
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Paused);
    animation.stop();
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Stopped);
    EXPECT_EQ(states.count(), 2);
    EXPECT_TRUE(animation.frames.isEmpty());
}

TEST(AnimationTimeline, SettingATimelineLaysOutTheFirstFrameThenAnnouncesSteps)
{
    RecordingAnimation animation;
    animation.setTimeline(1000, {0, 400}, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(animation.events, (QStringList{"frame 0", "step 1", "steps"}));
    EXPECT_EQ(animation.currentStep(), 1);
    EXPECT_EQ(animation.stepCount(), 2);
}

TEST(AnimationTimeline, ANewTimelineKeepsAFittingPositionAndClampsALongerOne)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    animation.seek(800);
    animation.setTimeline(2000, {0, 1000}, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(animation.currentTime(), 800);
    EXPECT_EQ(animation.currentStep(), 1);
    animation.setTimeline(500, {0}, {QStringLiteral("a")});
    EXPECT_EQ(animation.currentTime(), 500);
    EXPECT_EQ(animation.frames.last(), 500.0);
}

TEST(AnimationTimeline, InvalidTimelinesAreRefusedWithAWarning)
{
    struct Case
    {
        const char* what;
        int duration;
        QVector<int> starts;
        QStringList names;
    };
    const Case cases[] = {
        {"zero duration", 0, {0}, {"a"}},
        {"negative duration", -10, {0}, {"a"}},
        {"no steps", 1000, {}, {}},
        {"first start not zero", 1000, {100, 400}, {"a", "b"}},
        {"repeated start", 1000, {0, 400, 400}, {"a", "b", "c"}},
        {"falling start", 1000, {0, 600, 400}, {"a", "b", "c"}},
        {"start at the duration", 1000, {0, 1000}, {"a", "b"}},
        {"start past the duration", 1000, {0, 1200}, {"a", "b"}},
        {"fewer names", 1000, {0, 400}, {"a"}},
        {"more names", 1000, {0}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingAnimation animation;
        setThreeSteps(animation);
        animation.seek(500);
        animation.frames.clear();
        QSignalSpy steps(&animation, &AnimationWidget::sigStepsChanged);
        velmo::test::LogCapture log;
        animation.setTimeline(c.duration, c.starts, c.names);
        EXPECT_EQ(log.count(QString::fromLatin1(kTimelineWarning)), 1);
        EXPECT_EQ(animation.duration(), 1000);
        EXPECT_EQ(animation.stepCount(), 3);
        EXPECT_EQ(animation.currentTime(), 500);
        EXPECT_EQ(animation.currentStep(), 2);
        EXPECT_TRUE(animation.frames.isEmpty());
        EXPECT_EQ(steps.count(), 0);
    }
}

TEST(AnimationTimeline, SeekClampsAndFindsTheStep)
{
    struct Case
    {
        int seekTo;
        int time;
        int step;
    };
    const Case cases[] = {{0, 0, 1},     {-5, 0, 1},     {399, 399, 1},  {400, 400, 2},  {699, 699, 2},
                          {700, 700, 3}, {999, 999, 3},  {1000, 1000, 3}, {5000, 1000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seekTo);
        RecordingAnimation animation;
        setThreeSteps(animation);
        animation.seek(c.seekTo);
        EXPECT_EQ(animation.currentTime(), c.time);
        EXPECT_EQ(animation.currentStep(), c.step);
        EXPECT_EQ(animation.frames.last(), c.time);
    }
}

TEST(AnimationTimeline, PositionAndStepSignalsFireOnlyOnChange)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    QSignalSpy positions(&animation, &AnimationWidget::sigPositionChanged);
    QSignalSpy steps(&animation, &AnimationWidget::sigStepChanged);
    animation.seek(100);
    animation.seek(100);
    animation.seek(450);
    animation.seek(500);
    ASSERT_EQ(positions.count(), 3);
    EXPECT_EQ(positions.at(2).at(0).toInt(), 500);
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.at(0).at(0).toInt(), 2);
    // The same position lays the frame out again all the same.
    EXPECT_EQ(animation.frames.count(), 1 + 4);
}

TEST(AnimationTimeline, StepQueriesOutsideTheStepsAnswerNothing)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    struct Case
    {
        int step;
        int start;
        const char* name;
    };
    const Case cases[] = {{-1, -1, ""}, {0, -1, ""}, {1, 0, "Select"}, {3, 700, "Paste"}, {4, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(animation.stepStartTime(c.step), c.start);
        EXPECT_EQ(animation.stepName(c.step), QString::fromLatin1(c.name));
    }
}

TEST(AnimationTimeline, JumpToStepSeeksToItsStartOnlyForExistingSteps)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    animation.jumpToStep(3);
    EXPECT_EQ(animation.currentTime(), 700);
    animation.jumpToStep(0);
    animation.jumpToStep(4);
    EXPECT_EQ(animation.currentTime(), 700);
    animation.jumpToStep(2);
    EXPECT_EQ(animation.currentTime(), 400);
    EXPECT_EQ(animation.currentStep(), 2);
}

TEST(AnimationTimeline, StepNamesChangeOnlyWithTheRightCountAndNewText)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    QSignalSpy steps(&animation, &AnimationWidget::sigStepsChanged);
    animation.setStepNames({QStringLiteral("Select"), QStringLiteral("Copy"), QStringLiteral("Paste")});
    animation.setStepNames({QStringLiteral("Only one")});
    EXPECT_EQ(steps.count(), 0);
    EXPECT_EQ(animation.stepName(1), QStringLiteral("Select"));
    animation.setStepNames({QStringLiteral("Wählen"), QStringLiteral("Kopieren"), QStringLiteral("Einfügen")});
    EXPECT_EQ(steps.count(), 1);
    EXPECT_EQ(animation.stepNames().at(2), QStringLiteral("Einfügen"));
}

TEST(AnimationRate, RefusedRatesWarnAndChangeNothing)
{
    const double refused[] = {0.05, 0.0999, 10.01, 11.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double rate : refused) {
        SCOPED_TRACE(rate);
        RecordingAnimation animation;
        QSignalSpy rates(&animation, &AnimationWidget::sigPlaybackRateChanged);
        velmo::test::LogCapture log;
        animation.setPlaybackRate(rate);
        EXPECT_EQ(log.count(QString::fromLatin1(kRateWarning)), 1);
        EXPECT_DOUBLE_EQ(animation.playbackRate(), 1.0);
        EXPECT_EQ(rates.count(), 0);
    }
}

TEST(AnimationRate, AcceptedRatesIncludeTheBoundsAndEqualRatesAreSilent)
{
    RecordingAnimation animation;
    QSignalSpy rates(&animation, &AnimationWidget::sigPlaybackRateChanged);
    animation.setPlaybackRate(0.1);
    animation.setPlaybackRate(10.0);
    animation.setPlaybackRate(10.0 * (1 + 1e-14));
    EXPECT_EQ(rates.count(), 2);
    EXPECT_DOUBLE_EQ(animation.playbackRate(), 10.0);
}

TEST(AnimationClock, ARateChangeRetimesTheRestOfTheRun)
{
    struct Case
    {
        int position;
        double rate;
        int runLength;
    };
    // (1000 - position) / rate, halves rounded up, never below 1 ms.
    const Case cases[] = {{400, 2.0, 300}, {400, 0.5, 1200}, {0, 3.0, 333}, {999, 10.0, 1}, {995, 2.0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runLength);
        RecordingAnimation animation;
        setThreeSteps(animation);
        animation.show();
        animation.seek(c.position);
        animation.play();
        animation.setPlaybackRate(c.rate);
        QVariantAnimation* clock = animation.clock();
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->state(), QAbstractAnimation::Running);
        EXPECT_EQ(clock->duration(), c.runLength);
        EXPECT_DOUBLE_EQ(clock->startValue().toDouble(), c.position);
        EXPECT_DOUBLE_EQ(clock->endValue().toDouble(), 1000.0);
    }
}

TEST(AnimationClock, StartingTheClockAddsNoFrameOfItsOwn)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    animation.show();
    animation.seek(300);
    animation.frames.clear();
    animation.play();
    animation.setPlaybackRate(2.0);
    EXPECT_TRUE(animation.frames.isEmpty());
}

TEST(AnimationClock, RunsOnlyWhilePlayingVisibleAndEnabled)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    animation.play();
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_NE(animation.clock()->state(), QAbstractAnimation::Running) << "hidden";

    animation.show();
    EXPECT_EQ(animation.clock()->state(), QAbstractAnimation::Running);

    animation.seek(600);
    animation.hide();
    EXPECT_NE(animation.clock()->state(), QAbstractAnimation::Running);
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(animation.currentTime(), 600);
    animation.show();
    EXPECT_EQ(animation.clock()->state(), QAbstractAnimation::Running);
    EXPECT_DOUBLE_EQ(animation.clock()->startValue().toDouble(), 600.0);

    animation.setEnabled(false);
    EXPECT_NE(animation.clock()->state(), QAbstractAnimation::Running);
    EXPECT_TRUE(animation.isPlaying());
    animation.setEnabled(true);
    EXPECT_EQ(animation.clock()->state(), QAbstractAnimation::Running);

    animation.pause();
    EXPECT_NE(animation.clock()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Paused);
}

TEST(AnimationClock, SeekingToTheEndWhilePlayingPausesWithoutFinishing)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    animation.show();
    animation.play();
    QSignalSpy finished(&animation, &AnimationWidget::sigFinished);
    QSignalSpy looped(&animation, &AnimationWidget::sigLooped);
    animation.seek(4000);
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Paused);
    EXPECT_EQ(animation.currentTime(), 1000);
    EXPECT_NE(animation.clock()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(looped.count(), 0);

    // Playing from the end starts over.
    animation.frames.clear();
    animation.play();
    EXPECT_EQ(animation.frames.value(0, -1), 0.0);
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Playing);
}

TEST(AnimationClock, StopRewindsAndRestartPlaysFromTheStart)
{
    RecordingAnimation animation;
    setThreeSteps(animation);
    animation.seek(750);
    animation.play();
    animation.stop();
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Stopped);
    EXPECT_EQ(animation.currentTime(), 0);
    EXPECT_EQ(animation.currentStep(), 1);
    animation.seek(750);
    animation.restart();
    EXPECT_EQ(animation.currentTime(), 0);
    EXPECT_TRUE(animation.isPlaying());
}

TEST(AnimationClock, ALoopingRunReturnsToTheStartAndKeepsPlaying)
{
    RecordingAnimation animation;
    animation.setTimeline(80, {0, 40}, {QStringLiteral("a"), QStringLiteral("b")});
    animation.show();
    QSignalSpy looped(&animation, &AnimationWidget::sigLooped);
    QSignalSpy finished(&animation, &AnimationWidget::sigFinished);
    animation.play();
    ASSERT_TRUE(looped.wait(3000));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(animation.isPlaying());
    // The run reached the end, then the loop laid out the start.
    const int end = animation.frames.indexOf(80.0);
    ASSERT_GE(end, 0);
    EXPECT_EQ(animation.frames.value(end + 1, -1), 0.0);
    EXPECT_EQ(animation.clock()->state(), QAbstractAnimation::Running);
}

TEST(AnimationClock, ARunWithoutLoopingStopsAtTheEndThenFinishes)
{
    RecordingAnimation animation;
    animation.setTimeline(60, {0}, {QStringLiteral("a")});
    animation.setLooping(false);
    animation.show();
    QStringList order;
    QObject::connect(&animation, &AnimationWidget::sigPlaybackStateChanged, &animation,
                     [&](AnimationWidget::PlaybackState state) { order << QStringLiteral("state %1").arg(state); });
    QObject::connect(&animation, &AnimationWidget::sigFinished, &animation, [&] { order << "finished"; });
    QSignalSpy finished(&animation, &AnimationWidget::sigFinished);
    animation.play();
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_EQ(order, (QStringList{"state 1", "state 0", "finished"}));
    EXPECT_EQ(animation.currentTime(), 60);
    EXPECT_EQ(animation.playbackState(), AnimationWidget::Stopped);
}

TEST(AnimationClock, LoopingSwitchSignalsOnlyOnChange)
{
    RecordingAnimation animation;
    QSignalSpy looping(&animation, &AnimationWidget::sigLoopingChanged);
    animation.setLooping(true);
    animation.setLooping(false);
    animation.setLooping(false);
    EXPECT_EQ(looping.count(), 1);
    EXPECT_FALSE(animation.isLooping());
}

} // namespace

// Usage events of one onboarding window: which events a run sends, in which order, with which
// properties.
#include "FakeTutorial.h"

#include "core/TutorialAnalytics.h"

#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Op
{
    enum Kind
    {
        Enter,    // a: feature of the lesson shown
        Closing,  // the closing page
        Continue, // a: feature, b: used
        Use,      // a: feature used (through the tracker)
        Hint,     // a: shortcut hint state
        Dismiss,
        Finish,
        Destroy,
        LearnMore, // b: opened
        Ball,      // a: enabled, b: saved
    } kind;
    int a = 0;
    bool b = false;
};

struct Expected
{
    const char* event; // without the prefix
    QJsonObject subset;
};

struct RunCase
{
    const char* name;
    QSet<int> usedBefore;
    std::vector<Op> ops;
    std::vector<Expected> events;
};

class TutorialRun : public ::testing::TestWithParam<RunCase>
{
protected:
    void SetUp() override
    {
        window = new FakeOnboardingWindow;
        analytics = new TutorialAnalytics(window, {{"entry_point", "first_run"}, {"locale", "en"}},
                                          [this](const QString& name, const QJsonObject& properties) {
                                              sent.append(qMakePair(name, properties));
                                          });
    }
    void TearDown() override { delete window.data(); }

    void run(const Op& op)
    {
        switch (op.kind) {
        case Op::Enter:
            window->enterLesson(op.a);
            break;
        case Op::Closing:
            window->enterClosingPage();
            break;
        case Op::Continue:
            emit window->sigLessonContinued(op.a, op.b);
            break;
        case Op::Use:
            tutorial.tracker.onFeatureUsed(op.a);
            break;
        case Op::Hint:
            emit window->sigShortcutHintStateChanged(op.a);
            break;
        case Op::Dismiss:
            emit window->sigDismissed();
            break;
        case Op::Finish:
            emit window->sigFinished(3);
            break;
        case Op::Destroy:
            delete window.data();
            break;
        case Op::LearnMore:
            emit window->sigLearnMoreRequested(op.b);
            break;
        case Op::Ball:
            emit window->sigFloatingBallSettingChanged(op.a != 0, op.b);
            break;
        }
    }

    FakeTutorial tutorial;
    QPointer<FakeOnboardingWindow> window;
    TutorialAnalytics* analytics = nullptr;
    QList<QPair<QString, QJsonObject>> sent;
};

TEST_P(TutorialRun, SendsTheseEvents)
{
    const RunCase& c = GetParam();
    tutorial.tracker.used = c.usedBefore;
    for (const Op& op : c.ops) {
        run(op);
    }
    QStringList names;
    for (const auto& e : sent) {
        names << e.first;
    }
    QStringList expectedNames;
    for (const Expected& e : c.events) {
        expectedNames << QStringLiteral("onboarding_v2_") + QLatin1String(e.event);
    }
    ASSERT_EQ(names, expectedNames);
    for (size_t i = 0; i < c.events.size(); ++i) {
        const QJsonObject& got = sent[int(i)].second;
        for (auto it = c.events[i].subset.begin(); it != c.events[i].subset.end(); ++it) {
            EXPECT_EQ(got.value(it.key()), it.value())
                << names[int(i)].toStdString() << " " << it.key().toStdString();
        }
    }
}

using O = Op;

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialRun,
    ::testing::Values(
        RunCase{
            "EnterThenDismiss",
            {},
            {{O::Enter, 0}, {O::Dismiss}},
            {{"started", {{"event_index", 1}, {"basic_lesson_count", 3}, {"viewed_lesson_count", 0}}},
             {"step_viewed", {{"event_index", 2}, {"step_id", "screen_capture"}, {"step_number", 1}}},
             {"step_exited", {{"event_index", 3}, {"reason", "dismissed"}, {"completion_state", "not_used"}}},
             {"exited", {{"event_index", 4}, {"reason", "dismissed"}, {"viewed_lesson_count", 1}}}}},
        RunCase{"PractisingAFeatureUsedBefore",
                {0},
                {{O::Enter, 0}, {O::Use, 0}, {O::Continue, 0, true}, {O::Enter, 8}},
                {{"started", {}},
                 {"step_viewed", {{"already_used", true}}},
                 {"feature_practiced", {{"first_use", false}}},
                 {"lesson_advanced", {{"outcome", "practiced"}}},
                 {"step_exited",
                  {{"reason", "continue"}, {"completion_state", "practiced"}, {"feature", "screen_capture"}}},
                 {"step_viewed", {{"feature", "pin"}, {"step_number", 2}, {"already_used", false}}}}},
        RunCase{"PractisingANewFeatureCountsAsFirstUse",
                {},
                {{O::Enter, 0}, {O::Use, 0}, {O::Finish}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"feature_practiced", {{"first_use", true}}},
                 {"step_exited", {{"reason", "finished"}, {"completion_state", "practiced"}}},
                 {"finished",
                  {{"reason", "finished"},
                   {"practiced_lesson_count", 1},
                   {"first_used_lesson_count", 1},
                   {"basic_practiced_count", 1}}}}},
        RunCase{"SkippingAnUnusedFeature",
                {},
                {{O::Enter, 0}, {O::Continue, 0, false}, {O::Enter, 8}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"lesson_advanced", {{"outcome", "skipped"}}},
                 {"step_exited", {{"completion_state", "not_used"}}},
                 {"step_viewed", {}}}},
        RunCase{"ContinuingAFeatureUsedBefore",
                {0},
                {{O::Enter, 0}, {O::Continue, 0, true}, {O::Enter, 8}, {O::Dismiss}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"lesson_advanced", {{"outcome", "already_used"}}},
                 {"step_exited", {{"completion_state", "already_used"}}},
                 {"step_viewed", {}},
                 {"step_exited", {{"completion_state", "not_used"}}},
                 {"exited", {{"skipped_lesson_count", 0}, {"viewed_lesson_count", 2}}}}},
        RunCase{"ContinuingTheLastLessonFinishesTheStage",
                {},
                {{O::Enter, 3}, {O::Continue, 3, false}},
                {{"started", {}},
                 {"step_viewed", {{"step_number", 3}, {"step_count", 3}}},
                 {"lesson_advanced", {{"outcome", "skipped"}}},
                 {"stage_finished", {{"skipped_lesson_count", 1}, {"basic_skipped_count", 1}}}}},
        RunCase{"TheSamePageTwiceIsViewedOnce",
                {},
                {{O::Enter, 0}, {O::Enter, 0}},
                {{"started", {}}, {"step_viewed", {}}}},
        RunCase{"LeavingAStepEndsItsShortcutEdit",
                {},
                {{O::Enter, 0}, {O::Hint, 1}, {O::Hint, 2}, {O::Hint, 1}, {O::Enter, 8}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"shortcut_edit_started", {}},
                 {"shortcut_edit_finished", {{"result", "cancelled"}}},
                 {"step_exited", {{"reason", "continue"}}},
                 {"step_viewed", {}}}},
        RunCase{"ShortcutEditResults",
                {},
                {{O::Enter, 0},
                 {O::Hint, 1},
                 {O::Hint, 3},
                 {O::Hint, 1},
                 {O::Hint, 4},
                 {O::Hint, 1},
                 {O::Hint, 5},
                 {O::Hint, 1},
                 {O::Hint, 0},
                 {O::Hint, 0},
                 {O::Hint, 3}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"shortcut_edit_started", {}},
                 {"shortcut_edit_finished", {{"result", "saved"}}},
                 {"shortcut_edit_started", {}},
                 {"shortcut_edit_finished", {{"result", "failed"}}},
                 {"shortcut_edit_started", {}},
                 {"shortcut_edit_finished", {{"result", "failed"}}},
                 {"shortcut_edit_started", {}},
                 {"shortcut_edit_finished", {{"result", "cancelled"}}}}},
        RunCase{
            "UseOutsideItsLessonOrASecondTimeSendsNothing",
            {},
            {{O::Enter, 0}, {O::Use, 8}, {O::Use, 0}, {O::Use, 0}, {O::Use, 28}},
            {{"started", {}}, {"step_viewed", {}}, {"feature_practiced", {{"feature", "screen_capture"}}}}},
        RunCase{"DestroyedDuringARun",
                {},
                {{O::Enter, 8}, {O::Destroy}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"step_exited", {{"reason", "application_exit"}}},
                 {"exited", {{"reason", "application_exit"}, {"feature", "pin"}}}}},
        RunCase{"NothingIsSentOutsideARun",
                {},
                {{O::Hint, 1}, {O::Continue, 0, false}, {O::LearnMore, 0, true}, {O::Use, 0}, {O::Dismiss}},
                {}},
        RunCase{"TheClosingPageHasNoLessonState",
                {},
                {{O::Enter, 3}, {O::Closing}, {O::Finish}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"step_exited", {{"feature", "ocr"}}},
                 {"step_viewed", {{"stage", "closing"}, {"step_id", "closing"}}},
                 {"step_exited", {{"reason", "finished"}, {"completion_state", "not_applicable"}}},
                 {"finished", {{"stage", "closing"}}}}},
        RunCase{"TipsAndFloatingBall",
                {},
                {{O::Enter, 0}, {O::LearnMore, 0, true}, {O::Ball, 1, false}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"tips_clicked", {{"opened", true}}},
                 {"floating_ball_setting_changed", {{"enabled", true}, {"saved", false}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialRun, EveryEventCarriesTheWindowStepAndRunBookkeeping)
{
    tutorial.registerShortcutCheckfunc(
        [](int feature) { return feature == 0 ? QKeySequence("Ctrl+1") : QKeySequence(); });
    window->enterLesson(0);
    window->enterLesson(8);
    ASSERT_EQ(sent.size(), 4);
    const QJsonObject& started = sent[0].second;
    const QJsonObject& firstStep = sent[1].second;
    const QJsonObject& secondStep = sent[3].second;
    for (const auto& e : sent) {
        EXPECT_EQ(e.second.value("entry_point"), "first_run");
        EXPECT_EQ(e.second.value("locale"), "en");
        EXPECT_EQ(e.second.value("flow_version"), 2);
        EXPECT_EQ(e.second.value("schema_version"), 1);
        EXPECT_EQ(e.second.value("run_id").toString(), analytics->runId());
        EXPECT_GE(e.second.value("elapsed_ms").toDouble(), 0.0);
    }
    EXPECT_FALSE(analytics->runId().contains('{'));
    EXPECT_FALSE(started.contains("step_elapsed_ms"));
    EXPECT_FALSE(started.contains("step_id"));
    EXPECT_TRUE(firstStep.contains("step_elapsed_ms"));
    EXPECT_EQ(firstStep.value("shortcut_available_at_entry"), true);
    EXPECT_EQ(secondStep.value("shortcut_available_at_entry"), false);
}

TEST_F(TutorialRun, APageAfterTheEndStartsANewRun)
{
    window->enterLesson(0);
    emit window->sigDismissed();
    const QString firstRun = analytics->runId();
    sent.clear();
    window->enterLesson(8);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].first, "onboarding_v2_started");
    EXPECT_EQ(sent[0].second.value("event_index"), 1);
    EXPECT_EQ(sent[0].second.value("viewed_lesson_count"), 0);
    EXPECT_NE(analytics->runId(), firstRun);
}

TEST_F(TutorialRun, APageWithoutALessonHasAnEmptyStep)
{
    window->feature = OnboardingWindowSeam::kNoFeature;
    window->index = -1;
    emit window->sigPageEntered();
    emit window->sigDismissed();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[1].second.value("step_id"), "");
    EXPECT_EQ(sent[1].second.value("step_number"), 0);
    EXPECT_EQ(sent[2].second.value("completion_state"), "not_applicable");
    EXPECT_EQ(sent[3].second.value("viewed_lesson_count"), 0);
}

} // namespace

// Usage events of one onboarding window: which events a run through the tutorial's own window
// sends, in which order, with which properties.
#include "AppTestSupport.h"

#include "tour/TutorialAnalytics.h"
#include "tutorial/ClosingPage.h"
#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/LessonView.h"
#include "tutorial/OnboardingWindow.h"
#include "tutorial/ShortcutHint.h"
#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialViewport.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

using JuxTutorial::Feature;
using JuxTutorial::FeatureUsageTracker;
using JuxTutorial::OnboardingWindow;

namespace {

// Takes the addresses the window hands to the desktop, so that no browser starts.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

struct Op
{
    enum Kind
    {
        Show,  // the window shows (its current page is entered)
        Next,  // a: how many times the lesson's continue is used (1 when 0)
        Back,  // the lesson's back
        Use,   // a: feature used (through the usage tracker)
        Hint,  // a: state the lesson's shortcut hint reports
        Close, // the user closes the window
        Start, // "Start using Velmo" on the closing page
        Destroy,
        LearnMore, // the closing page's tips link
        Ball,      // a: enabled, b: saved, from the lesson's floating-ball switch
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
    QList<Feature> usedBefore;
    std::vector<Op> ops;
    std::vector<Expected> events;
};

class TutorialRun : public ::testing::Test
{
protected:
    void SetUp() override { FeatureUsageTracker::instance()->reload(); }
    void TearDown() override
    {
        delete window.data();
        JuxTutorial::registerShortcutCheckfunc({});
    }

    // The window with its analytics, after the usage record holds the features given.
    void open(const QList<Feature>& usedBefore = {})
    {
        for (Feature feature : usedBefore) {
            FeatureUsageTracker::instance()->onFeatureUsed(feature);
        }
        window = new OnboardingWindow;
        analytics = new TutorialAnalytics(window, {{"entry_point", "first_run"}, {"locale", "en"}},
                                          [this](const QString& name, const QJsonObject& properties) {
                                              sent.append(qMakePair(name, properties));
                                          });
    }

    JuxTutorial::LessonView* lessonView() const { return window->findChild<JuxTutorial::LessonView*>(); }

    void run(const Op& op)
    {
        switch (op.kind) {
        case Op::Show:
            window->showAndActivate();
            break;
        case Op::Next:
            for (int i = 0; i < qMax(1, op.a); ++i) {
                emit lessonView()->sigContinueRequested();
            }
            break;
        case Op::Back:
            emit lessonView()->sigBackRequested();
            break;
        case Op::Use:
            FeatureUsageTracker::instance()->onFeatureUsed(Feature(op.a));
            break;
        case Op::Hint:
            emit window->findChild<ShortcutHint*>()->sigStateChanged(ShortcutHint::State(op.a));
            break;
        case Op::Close:
            window->close();
            break;
        case Op::Start:
            emit window->findChild<JuxTutorial::ClosingPage*>()->sigStartRequested();
            break;
        case Op::Destroy:
            delete window.data();
            break;
        case Op::LearnMore:
            emit window->findChild<JuxTutorial::ClosingPage*>()->sigLearnMoreRequested();
            break;
        case Op::Ball:
            emit lessonView()->sigFloatingBallSettingChanged(op.a != 0, op.b);
            break;
        }
    }

    QStringList sentNames() const
    {
        QStringList names;
        for (const auto& e : sent) {
            names << e.first.mid(int(qstrlen(TutorialAnalytics::kEventPrefix)));
        }
        return names;
    }

    ScopedLocalStorage storage;
    UrlRecorder urls;
    QPointer<OnboardingWindow> window;
    TutorialAnalytics* analytics = nullptr;
    QList<QPair<QString, QJsonObject>> sent;
};

class TutorialRunCase : public TutorialRun, public ::testing::WithParamInterface<RunCase>
{
};

TEST_P(TutorialRunCase, SendsTheseEvents)
{
    const RunCase& c = GetParam();
    open(c.usedBefore);
    for (const Op& op : c.ops) {
        run(op);
    }
    for (const auto& e : sent) {
        EXPECT_TRUE(e.first.startsWith(QLatin1String("onboarding_v2_"))) << e.first.toStdString();
    }
    QStringList expectedNames;
    for (const Expected& e : c.events) {
        expectedNames << QLatin1String(e.event);
    }
    const QStringList names = sentNames();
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
    Cases, TutorialRunCase,
    ::testing::Values(
        RunCase{
            "ShowThenClose",
            {},
            {{O::Show}, {O::Close}},
            {{"started", {{"event_index", 1}, {"basic_lesson_count", 11}, {"viewed_lesson_count", 0}}},
             {"step_viewed",
              {{"event_index", 2}, {"step_id", "screen_capture"}, {"step_number", 1}, {"step_count", 11}}},
             {"step_exited", {{"event_index", 3}, {"reason", "dismissed"}, {"completion_state", "not_used"}}},
             {"exited", {{"event_index", 4}, {"reason", "dismissed"}, {"viewed_lesson_count", 1}}}}},
        RunCase{
            "PractisingAFeatureUsedBefore",
            {JuxTutorial::Screenshot},
            {{O::Show}, {O::Use, 0}, {O::Next}},
            {{"started", {}},
             {"step_viewed", {{"already_used", true}}},
             {"feature_practiced", {{"first_use", false}}},
             {"lesson_advanced", {{"outcome", "practiced"}}},
             {"step_exited",
              {{"reason", "continue"}, {"completion_state", "practiced"}, {"feature", "screen_capture"}}},
             {"step_viewed", {{"feature", "long_capture"}, {"step_number", 2}, {"already_used", false}}}}},
        RunCase{"PractisingANewFeatureCountsAsFirstUse",
                {},
                {{O::Show}, {O::Use, 0}, {O::Close}},
                {{"started", {}},
                 {"step_viewed", {{"already_used", false}}},
                 {"feature_practiced", {{"first_use", true}}},
                 {"step_exited", {{"reason", "dismissed"}, {"completion_state", "practiced"}}},
                 {"exited",
                  {{"reason", "dismissed"},
                   {"practiced_lesson_count", 1},
                   {"first_used_lesson_count", 1},
                   {"basic_practiced_count", 1}}}}},
        RunCase{"SkippingAnUnusedFeature",
                {},
                {{O::Show}, {O::Next}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"lesson_advanced", {{"outcome", "skipped"}}},
                 {"step_exited", {{"completion_state", "not_used"}}},
                 {"step_viewed", {{"feature", "long_capture"}}}}},
        RunCase{"ContinuingAFeatureUsedBefore",
                {JuxTutorial::Screenshot},
                {{O::Show}, {O::Next}, {O::Close}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"lesson_advanced", {{"outcome", "already_used"}}},
                 {"step_exited", {{"completion_state", "already_used"}}},
                 {"step_viewed", {}},
                 {"step_exited", {{"completion_state", "not_used"}}},
                 {"exited", {{"skipped_lesson_count", 0}, {"viewed_lesson_count", 2}}}}},
        // Going back is not announced: coming forward again reaches the page already viewed.
        RunCase{"ThePageViewedLastIsNotViewedAgain",
                {},
                {{O::Show}, {O::Next}, {O::Back}, {O::Next}},
                {{"started", {}},
                 {"step_viewed", {{"feature", "screen_capture"}}},
                 {"lesson_advanced", {}},
                 {"step_exited", {}},
                 {"step_viewed", {{"feature", "long_capture"}}},
                 {"lesson_advanced", {}}}},
        RunCase{"LeavingAStepEndsItsShortcutEdit",
                {},
                {{O::Show}, {O::Hint, 1}, {O::Hint, 2}, {O::Hint, 1}, {O::Next}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"shortcut_edit_started", {}},
                 {"lesson_advanced", {}},
                 {"shortcut_edit_finished", {{"result", "cancelled"}}},
                 {"step_exited", {{"reason", "continue"}}},
                 {"step_viewed", {}}}},
        RunCase{"ShortcutEditResults",
                {},
                {{O::Show},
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
            {{O::Show}, {O::Use, 8}, {O::Use, 0}, {O::Use, 0}, {O::Use, 28}},
            {{"started", {}}, {"step_viewed", {}}, {"feature_practiced", {{"feature", "screen_capture"}}}}},
        RunCase{"DestroyedDuringARun",
                {},
                {{O::Show}, {O::Next}, {O::Destroy}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"lesson_advanced", {}},
                 {"step_exited", {}},
                 {"step_viewed", {}},
                 {"step_exited", {{"reason", "application_exit"}}},
                 {"exited", {{"reason", "application_exit"}, {"feature", "long_capture"}}}}},
        // The window never shown walks its whole tour and closes without a page announced.
        RunCase{"NothingIsSentOutsideARun",
                {},
                {{O::Hint, 1}, {O::Use, 0}, {O::Ball, 1, true}, {O::Next, 11}, {O::LearnMore}, {O::Close}},
                {}},
        RunCase{"FloatingBallSwitch",
                {},
                {{O::Show}, {O::Ball, 1, false}, {O::Ball, 0, true}},
                {{"started", {}},
                 {"step_viewed", {}},
                 {"floating_ball_setting_changed", {{"enabled", true}, {"saved", false}}},
                 {"floating_ball_setting_changed", {{"enabled", false}, {"saved", true}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialRun, TheWholeTourEndsOnTheClosingPageWithoutLessonState)
{
    open({JuxTutorial::PinToScreen});
    run({O::Show});
    const QList<Feature> lessons = OnboardingWindow::lessons();
    for (int i = 0; i + 1 < lessons.size(); ++i) {
        run({O::Next});
        EXPECT_EQ(sent.last().second.value("feature"), TutorialAnalytics::featureName(lessons.at(i + 1)));
        EXPECT_EQ(sent.last().second.value("step_number"), i + 2);
    }
    const int beforeLast = sent.size();
    run({O::Next});
    run({O::LearnMore});
    run({O::Start});
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened.first().path(), QStringLiteral("/docs/start/quick-start"));

    const QStringList tail = sentNames().mid(beforeLast);
    ASSERT_EQ(tail, QStringList({"lesson_advanced", "stage_finished", "step_exited", "step_viewed",
                                 "tips_clicked", "step_exited", "finished"}));
    const auto at = [&](int i) { return sent[beforeLast + i].second; };
    EXPECT_EQ(at(0).value("outcome"), "skipped");
    EXPECT_EQ(at(1).value("skipped_lesson_count"), 10);
    EXPECT_EQ(at(1).value("basic_skipped_count"), 10);
    EXPECT_EQ(at(2).value("feature"), "recording_trim");
    EXPECT_EQ(at(3).value("stage"), "closing");
    EXPECT_EQ(at(3).value("step_id"), "closing");
    EXPECT_FALSE(at(3).contains("feature"));
    EXPECT_EQ(at(4).value("opened"), true);
    EXPECT_EQ(at(5).value("reason"), "finished");
    EXPECT_EQ(at(5).value("completion_state"), "not_applicable");
    EXPECT_EQ(at(6).value("stage"), "closing");
    EXPECT_EQ(at(6).value("reason"), "finished");
    EXPECT_EQ(at(6).value("viewed_lesson_count"), 11);
    EXPECT_FALSE(analytics->isActive());
}

TEST_F(TutorialRun, EveryEventCarriesTheWindowStepAndRunBookkeeping)
{
    JuxTutorial::registerShortcutCheckfunc([](Feature feature) {
        return feature == JuxTutorial::Screenshot ? QKeySequence("Ctrl+1") : QKeySequence();
    });
    open();
    run({O::Show});
    run({O::Next});
    ASSERT_EQ(sentNames(),
              QStringList({"started", "step_viewed", "lesson_advanced", "step_exited", "step_viewed"}));
    const QJsonObject& started = sent[0].second;
    const QJsonObject& firstStep = sent[1].second;
    const QJsonObject& secondStep = sent[4].second;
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
    open();
    run({O::Show});
    run({O::Close});
    const QString firstRun = analytics->runId();
    sent.clear();
    run({O::Show});
    ASSERT_EQ(sentNames(), QStringList({"started", "step_viewed"}));
    EXPECT_EQ(sent[0].second.value("event_index"), 1);
    EXPECT_EQ(sent[0].second.value("viewed_lesson_count"), 0);
    EXPECT_NE(analytics->runId(), firstRun);
}

TEST_F(TutorialRun, APageWithoutALessonHasAnEmptyStep)
{
    open();
    // A page of no lesson in the window's place (the viewport owns it).
    window->findChild<JuxTutorial::TutorialViewport*>()->setWidget(new QWidget);
    ASSERT_EQ(window->currentFeature(), JuxTutorial::NoFeature);
    run({O::Show});
    run({O::Close});
    ASSERT_EQ(sentNames(), QStringList({"started", "step_viewed", "step_exited", "exited"}));
    EXPECT_EQ(sent[1].second.value("step_id"), "");
    EXPECT_EQ(sent[1].second.value("step_number"), 0);
    EXPECT_EQ(sent[2].second.value("completion_state"), "not_applicable");
    EXPECT_EQ(sent[3].second.value("viewed_lesson_count"), 0);
}

} // namespace

#include "TutorialAnalyticsTest.moc"

#include "tour/TutorialAnalytics.h"

#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/OnboardingWindow.h"
#include "tutorial/ShortcutHint.h"
#include "tutorial/TutorialHost.h"

#include <QUuid>

namespace {

const QString kStepId = QStringLiteral("step_id");
const QString kFeature = QStringLiteral("feature");
const QString kAlreadyUsed = QStringLiteral("already_used");

using JuxTutorial::Feature;
using JuxTutorial::FeatureUsageTracker;
using JuxTutorial::OnboardingWindow;

} // namespace

TutorialAnalytics::TutorialAnalytics(OnboardingWindow* window, QJsonObject baseProperties, Sink sink)
    : QObject(window), mWindow(window), mSink(std::move(sink)), mBaseProperties(std::move(baseProperties))
{
    connect(window, &OnboardingWindow::sigPageEntered, this, &TutorialAnalytics::onPageEntered);
    connect(window, &OnboardingWindow::sigLessonContinued, this, &TutorialAnalytics::onLessonContinued);
    connect(window, &OnboardingWindow::sigLearnMoreRequested, this, [this](bool opened) {
        track(QStringLiteral("tips_clicked"), {{"opened", opened}});
    });
    connect(window, &OnboardingWindow::sigFloatingBallSettingChanged, this, [this](bool enabled, bool saved) {
        track(QStringLiteral("floating_ball_setting_changed"), {{"enabled", enabled}, {"saved", saved}});
    });
    connect(window, &OnboardingWindow::sigFinished, this,
            [this](int) { finishRun(QStringLiteral("finished")); });
    connect(window, &OnboardingWindow::sigDismissed, this,
            [this]() { finishRun(QStringLiteral("dismissed")); });
    connect(FeatureUsageTracker::instance(), &FeatureUsageTracker::sigFeatureUsed, this,
            &TutorialAnalytics::onFeatureUsed);
    // The lesson view keeps one shortcut hint for every lesson.
    if (auto* hint = window->findChild<ShortcutHint*>()) {
        connect(hint, &ShortcutHint::sigStateChanged, this,
                [this](ShortcutHint::State state) { onShortcutHintStateChanged(int(state)); });
    }
}

TutorialAnalytics::~TutorialAnalytics()
{
    finishRun(QStringLiteral("application_exit"));
}

QString TutorialAnalytics::featureName(int feature)
{
    switch (feature) {
    case 0:
        return QStringLiteral("screen_capture");
    case 1:
        return QStringLiteral("long_capture");
    case 3:
        return QStringLiteral("ocr");
    case 4:
        return QStringLiteral("table_recognition");
    case 5:
        return QStringLiteral("translate");
    case 7:
        return QStringLiteral("global_mouse");
    case 8:
        return QStringLiteral("pin");
    case 13:
        return QStringLiteral("mark_shape");
    case 25:
        return QStringLiteral("record_key_mouse");
    case 26:
        return QStringLiteral("recording_trim");
    case 27:
        return QStringLiteral("floating_ball");
    default:
        return QString();
    }
}

void TutorialAnalytics::track(const QString& event, const QJsonObject& own)
{
    if (!mActive || !mSink) {
        return;
    }
    QJsonObject properties = mBaseProperties;
    for (auto it = mCurrentStep.begin(); it != mCurrentStep.end(); ++it) {
        properties.insert(it.key(), it.value());
    }
    for (auto it = own.begin(); it != own.end(); ++it) {
        properties.insert(it.key(), it.value());
    }
    properties.insert(QStringLiteral("flow_version"), 2);
    properties.insert(QStringLiteral("schema_version"), 1);
    properties.insert(QStringLiteral("run_id"), mRunId);
    properties.insert(QStringLiteral("event_index"), ++mEventCount);
    properties.insert(QStringLiteral("elapsed_ms"), mRunTimer.elapsed());
    if (mStepTimer.isValid()) {
        properties.insert(QStringLiteral("step_elapsed_ms"), mStepTimer.elapsed());
    }
    mSink(QLatin1String(kEventPrefix) + event, properties);
}

void TutorialAnalytics::beginRun()
{
    mActive = true;
    mRunId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    mRunTimer.start();
    mEventCount = 0;
    mShortcutEditActive = false;
    mViewed.clear();
    mPracticed.clear();
    mFirstUsed.clear();
    mSkipped.clear();
    mCurrentStep = QJsonObject();
    mPendingExitReason.clear();
    track(QStringLiteral("started"), lessonSummary());
}

QJsonObject TutorialAnalytics::stepFromWindow() const
{
    if (mWindow->isClosingPageVisible()) {
        return {{"stage", "closing"}, {kStepId, "closing"}};
    }
    const Feature feature = mWindow->currentFeature();
    const QString name = featureName(feature);
    const bool shortcut = !JuxTutorial::GetFeatureShortcut(feature).isEmpty();
    return {{"stage", "basic"},
            {kStepId, name},
            {kFeature, name},
            {"step_number", mWindow->currentLessonIndex() + 1},
            {"step_count", OnboardingWindow::lessons().size()},
            {kAlreadyUsed, JuxTutorial::HasFeatureBeenUsed(feature)},
            {"shortcut_available_at_entry", shortcut}};
}

QJsonObject TutorialAnalytics::lessonSummary() const
{
    const QList<Feature> lessons = OnboardingWindow::lessons();
    int practiced = 0;
    int skipped = 0;
    for (Feature feature : lessons) {
        const QString name = featureName(feature);
        practiced += mPracticed.contains(name) ? 1 : 0;
        skipped += mSkipped.contains(name) ? 1 : 0;
    }
    return {{"basic_lesson_count", lessons.size()},
            {"viewed_lesson_count", mViewed.size()},
            {"practiced_lesson_count", mPracticed.size()},
            {"first_used_lesson_count", mFirstUsed.size()},
            {"skipped_lesson_count", mSkipped.size()},
            {"basic_practiced_count", practiced},
            {"basic_skipped_count", skipped}};
}

void TutorialAnalytics::onPageEntered()
{
    if (!mActive) {
        beginRun();
    }
    const QJsonObject step = stepFromWindow();
    if (!mCurrentStep.isEmpty() && step.value(kStepId) == mCurrentStep.value(kStepId)) {
        return;
    }
    exitStep(mPendingExitReason.isEmpty() ? QStringLiteral("continue") : mPendingExitReason);
    mCurrentStep = step;
    const QString name = step.value(kFeature).toString();
    if (!name.isEmpty()) {
        mViewed.insert(name);
    }
    mStepTimer.start();
    mPendingExitReason.clear();
    track(QStringLiteral("step_viewed"));
}

void TutorialAnalytics::exitStep(const QString& reason)
{
    if (mCurrentStep.isEmpty()) {
        return;
    }
    endShortcutEdit(QStringLiteral("cancelled"));
    const QString name = mCurrentStep.value(kFeature).toString();
    QString state;
    if (name.isEmpty()) {
        state = QStringLiteral("not_applicable");
    } else if (mPracticed.contains(name)) {
        state = QStringLiteral("practiced");
    } else {
        state = mCurrentStep.value(kAlreadyUsed).toBool() ? QStringLiteral("already_used")
                                                          : QStringLiteral("not_used");
    }
    track(QStringLiteral("step_exited"), {{"reason", reason}, {"completion_state", state}});
    mStepTimer.invalidate();
}

void TutorialAnalytics::onLessonContinued(Feature feature, bool used)
{
    if (!mActive) {
        return;
    }
    const QString name = featureName(feature);
    QString outcome;
    if (used) {
        outcome = mPracticed.contains(name) ? QStringLiteral("practiced") : QStringLiteral("already_used");
    } else {
        mSkipped.insert(name);
        outcome = QStringLiteral("skipped");
    }
    track(QStringLiteral("lesson_advanced"), {{"outcome", outcome}});
    const QJsonValue number = mCurrentStep.value(QStringLiteral("step_number"));
    if (!number.isUndefined() && number == mCurrentStep.value(QStringLiteral("step_count"))) {
        track(QStringLiteral("stage_finished"), lessonSummary());
    }
    mPendingExitReason = QStringLiteral("continue");
}

void TutorialAnalytics::onFeatureUsed(Feature feature)
{
    if (!mActive) {
        return;
    }
    const QString name = featureName(feature);
    if (name.isEmpty() || name != mCurrentStep.value(kFeature).toString() || mPracticed.contains(name)) {
        return;
    }
    mPracticed.insert(name);
    const bool alreadyUsed = mCurrentStep.value(kAlreadyUsed).toBool();
    if (!alreadyUsed) {
        mFirstUsed.insert(name);
    }
    track(QStringLiteral("feature_practiced"), {{"first_use", !alreadyUsed}});
}

void TutorialAnalytics::onShortcutHintStateChanged(int state)
{
    if (!mActive) {
        return;
    }
    switch (state) {
    case 1:
        if (!mShortcutEditActive) {
            mShortcutEditActive = true;
            track(QStringLiteral("shortcut_edit_started"));
        }
        break;
    case 3:
        endShortcutEdit(QStringLiteral("saved"));
        break;
    case 4:
    case 5:
        endShortcutEdit(QStringLiteral("failed"));
        break;
    case 0:
        endShortcutEdit(QStringLiteral("cancelled"));
        break;
    default:
        break;
    }
}

void TutorialAnalytics::endShortcutEdit(const QString& result)
{
    if (!mShortcutEditActive) {
        return;
    }
    mShortcutEditActive = false;
    track(QStringLiteral("shortcut_edit_finished"), {{"result", result}});
}

void TutorialAnalytics::finishRun(const QString& reason)
{
    if (!mActive) {
        return;
    }
    exitStep(reason);
    QJsonObject own = lessonSummary();
    own.insert(QStringLiteral("reason"), reason);
    track(reason == QLatin1String("finished") ? QStringLiteral("finished") : QStringLiteral("exited"), own);
    mActive = false;
}

#include "tour/TutorialAnalytics.h"

#include "base/seams/TutorialSeam.h"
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
    : QObject(window), m_window(window), m_sink(std::move(sink)), m_baseProperties(std::move(baseProperties))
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
    if (!m_active || !m_sink) {
        return;
    }
    QJsonObject properties = m_baseProperties;
    for (auto it = m_currentStep.begin(); it != m_currentStep.end(); ++it) {
        properties.insert(it.key(), it.value());
    }
    for (auto it = own.begin(); it != own.end(); ++it) {
        properties.insert(it.key(), it.value());
    }
    properties.insert(QStringLiteral("flow_version"), 2);
    properties.insert(QStringLiteral("schema_version"), 1);
    properties.insert(QStringLiteral("run_id"), m_runId);
    properties.insert(QStringLiteral("event_index"), ++m_eventCount);
    properties.insert(QStringLiteral("elapsed_ms"), m_runTimer.elapsed());
    if (m_stepTimer.isValid()) {
        properties.insert(QStringLiteral("step_elapsed_ms"), m_stepTimer.elapsed());
    }
    m_sink(QLatin1String(kEventPrefix) + event, properties);
}

void TutorialAnalytics::beginRun()
{
    m_active = true;
    m_runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_runTimer.start();
    m_eventCount = 0;
    m_shortcutEditActive = false;
    m_viewed.clear();
    m_practiced.clear();
    m_firstUsed.clear();
    m_skipped.clear();
    m_currentStep = QJsonObject();
    m_pendingExitReason.clear();
    track(QStringLiteral("started"), lessonSummary());
}

QJsonObject TutorialAnalytics::stepFromWindow() const
{
    if (m_window->isClosingPageVisible()) {
        return {{"stage", "closing"}, {kStepId, "closing"}};
    }
    const Feature feature = m_window->currentFeature();
    const QString name = featureName(feature);
    const bool shortcut = !TutorialSeam::current().featureShortcut(feature).isEmpty();
    return {{"stage", "basic"},
            {kStepId, name},
            {kFeature, name},
            {"step_number", m_window->currentLessonIndex() + 1},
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
        practiced += m_practiced.contains(name) ? 1 : 0;
        skipped += m_skipped.contains(name) ? 1 : 0;
    }
    return {{"basic_lesson_count", lessons.size()},
            {"viewed_lesson_count", m_viewed.size()},
            {"practiced_lesson_count", m_practiced.size()},
            {"first_used_lesson_count", m_firstUsed.size()},
            {"skipped_lesson_count", m_skipped.size()},
            {"basic_practiced_count", practiced},
            {"basic_skipped_count", skipped}};
}

void TutorialAnalytics::onPageEntered()
{
    if (!m_active) {
        beginRun();
    }
    const QJsonObject step = stepFromWindow();
    if (!m_currentStep.isEmpty() && step.value(kStepId) == m_currentStep.value(kStepId)) {
        return;
    }
    exitStep(m_pendingExitReason.isEmpty() ? QStringLiteral("continue") : m_pendingExitReason);
    m_currentStep = step;
    const QString name = step.value(kFeature).toString();
    if (!name.isEmpty()) {
        m_viewed.insert(name);
    }
    m_stepTimer.start();
    m_pendingExitReason.clear();
    track(QStringLiteral("step_viewed"));
}

void TutorialAnalytics::exitStep(const QString& reason)
{
    if (m_currentStep.isEmpty()) {
        return;
    }
    endShortcutEdit(QStringLiteral("cancelled"));
    const QString name = m_currentStep.value(kFeature).toString();
    QString state;
    if (name.isEmpty()) {
        state = QStringLiteral("not_applicable");
    } else if (m_practiced.contains(name)) {
        state = QStringLiteral("practiced");
    } else {
        state = m_currentStep.value(kAlreadyUsed).toBool() ? QStringLiteral("already_used")
                                                           : QStringLiteral("not_used");
    }
    track(QStringLiteral("step_exited"), {{"reason", reason}, {"completion_state", state}});
    m_stepTimer.invalidate();
}

void TutorialAnalytics::onLessonContinued(Feature feature, bool used)
{
    if (!m_active) {
        return;
    }
    const QString name = featureName(feature);
    QString outcome;
    if (used) {
        outcome = m_practiced.contains(name) ? QStringLiteral("practiced") : QStringLiteral("already_used");
    } else {
        m_skipped.insert(name);
        outcome = QStringLiteral("skipped");
    }
    track(QStringLiteral("lesson_advanced"), {{"outcome", outcome}});
    const QJsonValue number = m_currentStep.value(QStringLiteral("step_number"));
    if (!number.isUndefined() && number == m_currentStep.value(QStringLiteral("step_count"))) {
        track(QStringLiteral("stage_finished"), lessonSummary());
    }
    m_pendingExitReason = QStringLiteral("continue");
}

void TutorialAnalytics::onFeatureUsed(Feature feature)
{
    if (!m_active) {
        return;
    }
    const QString name = featureName(feature);
    if (name.isEmpty() || name != m_currentStep.value(kFeature).toString() || m_practiced.contains(name)) {
        return;
    }
    m_practiced.insert(name);
    const bool alreadyUsed = m_currentStep.value(kAlreadyUsed).toBool();
    if (!alreadyUsed) {
        m_firstUsed.insert(name);
    }
    track(QStringLiteral("feature_practiced"), {{"first_use", !alreadyUsed}});
}

void TutorialAnalytics::onShortcutHintStateChanged(int state)
{
    if (!m_active) {
        return;
    }
    switch (state) {
    case 1:
        if (!m_shortcutEditActive) {
            m_shortcutEditActive = true;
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
    if (!m_shortcutEditActive) {
        return;
    }
    m_shortcutEditActive = false;
    track(QStringLiteral("shortcut_edit_finished"), {{"result", result}});
}

void TutorialAnalytics::finishRun(const QString& reason)
{
    if (!m_active) {
        return;
    }
    exitStep(reason);
    QJsonObject own = lessonSummary();
    own.insert(QStringLiteral("reason"), reason);
    track(reason == QLatin1String("finished") ? QStringLiteral("finished") : QStringLiteral("exited"), own);
    m_active = false;
}

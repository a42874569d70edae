#pragma once

#include "tutorial/TutorialFeature.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace JuxTutorial {
class OnboardingWindow;
}

// Turns one onboarding window's run into usage events: which lessons were viewed, practised
// and skipped, with the window's fixed properties, the current step and the run's bookkeeping
// in every event. Lives as long as the window (its parent). GUI thread only.
class TutorialAnalytics : public QObject
{
    Q_OBJECT
public:
    using Sink = std::function<void(const QString& event, const QJsonObject& properties)>;

    static constexpr const char* kEventPrefix = "onboarding_v2_";

    TutorialAnalytics(JuxTutorial::OnboardingWindow* window, QJsonObject baseProperties, Sink sink);
    ~TutorialAnalytics() override;

    // The name a feature is reported under; empty for a feature without a lesson.
    static QString featureName(int feature);

    bool isActive() const { return m_active; }
    QString runId() const { return m_runId; }

private:
    void track(const QString& event, const QJsonObject& own = QJsonObject());
    void beginRun();
    QJsonObject stepFromWindow() const;
    QJsonObject lessonSummary() const;
    void exitStep(const QString& reason);
    void endShortcutEdit(const QString& result);
    void finishRun(const QString& reason);
    void onPageEntered();
    void onLessonContinued(JuxTutorial::Feature feature, bool used);
    void onFeatureUsed(JuxTutorial::Feature feature);
    void onShortcutHintStateChanged(int state);

    JuxTutorial::OnboardingWindow* m_window;
    Sink m_sink;
    QJsonObject m_baseProperties;
    QJsonObject m_currentStep;
    QElapsedTimer m_runTimer;
    QElapsedTimer m_stepTimer;
    QString m_runId;
    QString m_pendingExitReason;
    QSet<QString> m_viewed;
    QSet<QString> m_practiced;
    QSet<QString> m_firstUsed;
    QSet<QString> m_skipped;
    int m_eventCount = 0;
    bool m_active = false;
    bool m_shortcutEditActive = false;
};

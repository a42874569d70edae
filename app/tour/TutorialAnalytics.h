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

    bool isActive() const { return mActive; }
    QString runId() const { return mRunId; }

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

    JuxTutorial::OnboardingWindow* mWindow;
    Sink mSink;
    QJsonObject mBaseProperties;
    QJsonObject mCurrentStep;
    QElapsedTimer mRunTimer;
    QElapsedTimer mStepTimer;
    QString mRunId;
    QString mPendingExitReason;
    QSet<QString> mViewed;
    QSet<QString> mPracticed;
    QSet<QString> mFirstUsed;
    QSet<QString> mSkipped;
    int mEventCount = 0;
    bool mActive = false;
    bool mShortcutEditActive = false;
};

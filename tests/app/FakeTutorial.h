#pragma once

#include "core/seams/OnboardingWindowSeam.h"
#include "core/seams/TutorialSeam.h"
#include "core/seams/TutorialUsageTracker.h"
#include "core/seams/UsageTrackSeam.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSet>

// An onboarding window whose page a test sets before it emits the window's signals.
class FakeOnboardingWindow : public OnboardingWindowSeam
{
    Q_OBJECT
public:
    QList<int> lessons() const override { return lessonList; }
    int currentFeature() const override { return feature; }
    int currentLessonIndex() const override { return index; }
    bool isClosingPageVisible() const override { return closing; }
    void showAndActivate() override
    {
        ++showCount;
        show();
    }

    // Shows the lesson of the feature at its place in the list and announces the page.
    void enterLesson(int lessonFeature);
    void enterClosingPage();

    QList<int> lessonList{0, 8, 3};
    int feature = kNoFeature;
    int index = -1;
    bool closing = false;
    int showCount = 0;
};

// A usage tracker that remembers used features like the tutorial does.
class FakeUsageTracker : public TutorialUsageTracker
{
    Q_OBJECT
public:
    void onFeatureUsed(int feature) override;
    void reload() override { ++reloads; }
    bool hasFeatureBeenUsed(int feature) const override { return used.contains(feature); }

    QSet<int> used;
    QList<int> reports;
    int reloads = 0;
};

// The tutorial library: creates fake windows and keeps the functions handed to it.
class FakeTutorial : public TutorialSeam
{
public:
    FakeTutorial();
    ~FakeTutorial() override;

    OnboardingWindowSeam* createOnboardingWindow() override;
    TutorialUsageTracker& usageTracker() override { return tracker; }
    QKeySequence featureShortcut(int feature) override
    {
        return shortcutCheck ? shortcutCheck(feature) : QKeySequence();
    }
    void registerShortcutCheckfunc(ShortcutCheck check) override { shortcutCheck = std::move(check); }
    void registerShortcutSetfunc(ShortcutSet set) override { shortcutSet = std::move(set); }
    void registerFloatingBallCallbacks(Query query, Setter set) override
    {
        ballQuery = std::move(query);
        ballSet = std::move(set);
    }
    void registerStartupCallbacks(Query query, Setter set) override
    {
        startupQuery = std::move(query);
        startupSet = std::move(set);
    }

    FakeUsageTracker tracker;
    ShortcutCheck shortcutCheck;
    ShortcutSet shortcutSet;
    Query ballQuery;
    Setter ballSet;
    Query startupQuery;
    Setter startupSet;
    int windowsCreated = 0;
};

// Usage events as the statistics library would receive them.
class RecordingUsageTrack : public UsageTrackSeam
{
public:
    RecordingUsageTrack() { UsageTrackSeam::install(this); }
    ~RecordingUsageTrack() override { UsageTrackSeam::install(nullptr); }
    void trackEvent(const QString& name, const QJsonObject& properties) override
    {
        events.append(qMakePair(name, properties));
    }

    QList<QPair<QString, QJsonObject>> events;
};

#pragma once

#include "core/seams/TutorialSeam.h"
#include "core/seams/UsageTrackSeam.h"

#include <QJsonObject>
#include <QList>
#include <QPair>

// The tutorial library's registrations: keeps the functions handed to it.
class FakeTutorial : public TutorialSeam
{
public:
    FakeTutorial();
    ~FakeTutorial() override;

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

    ShortcutCheck shortcutCheck;
    ShortcutSet shortcutSet;
    Query ballQuery;
    Setter ballSet;
    Query startupQuery;
    Setter startupSet;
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

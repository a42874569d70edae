#pragma once

#include <QObject>

// The tutorial's record of which features the user has used. The default is the tutorial
// library's usage record ("Tutorial/UsedFeatures" in the local store), whose announcements it
// passes on; values outside the features change nothing.
class TutorialUsageTracker : public QObject
{
    Q_OBJECT
public:
    explicit TutorialUsageTracker(QObject* parent = nullptr);

    // Marks the feature used and emits sigFeatureUsed.
    virtual void onFeatureUsed(int feature);
    // Reads the usage record again.
    virtual void reload();
    virtual bool hasFeatureBeenUsed(int feature) const;
    // Passes the library record's announcements on as this tracker's own; call once.
    void followLibrary();

signals:
    void sigFeatureUsed(int feature);
};

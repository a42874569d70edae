#pragma once

#include <QObject>

// The tutorial's record of which features the user has used. The default records nothing:
// it logs that the tutorial is not available and reports every feature as unused.
// Stand-in until the tutorial is built.
class TutorialUsageTracker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Marks the feature used and emits sigFeatureUsed.
    virtual void onFeatureUsed(int feature);
    // Reads the usage record again.
    virtual void reload();
    virtual bool hasFeatureBeenUsed(int feature) const;

signals:
    void sigFeatureUsed(int feature);
};

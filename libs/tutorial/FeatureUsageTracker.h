#pragma once

#include "tutorial/TutorialFeature.h"
#include "tutorial/VelmoTutorialGlobal.h"

#include <QByteArray>
#include <QObject>

namespace JuxTutorial {

// Which features the user has really used, across runs: one bit per feature in the local store
// under "Tutorial/UsedFeatures". Every accepted use is announced, the first one also stored.
// GUI thread only.
class VELMOTUTORIAL_EXPORT FeatureUsageTracker : public QObject
{
    Q_OBJECT
public:
    static FeatureUsageTracker* instance();

    // False for values outside the features.
    bool hasBeenUsed(Feature feature) const;
    // Reads the stored record again, at least 4 bytes long; emits nothing.
    void reload();
    // The record as held: never shorter than 4 bytes, longer when the stored value was.
    QByteArray usedBits() const;

signals:
    void sigFeatureUsed(JuxTutorial::Feature feature);

public slots:
    // Ignores values outside the features; stores the first use, announces every one.
    void onFeatureUsed(JuxTutorial::Feature feature);

private:
    FeatureUsageTracker();

    QByteArray m_usedBits;
};

} // namespace JuxTutorial

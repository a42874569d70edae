#pragma once

#include "tutorial/PreferenceRow.h"
#include "tutorial/VelmoTutorialGlobal.h"

class QHBoxLayout;
class QLabel;

namespace JuxTutorial {

// The "Start Velmo at login" row: shown on by default; the owner decides when the choice reaches
// the host (apply, commit). Once committed on, the row hides itself until reset.
class VELMOTUTORIAL_EXPORT StartupPreference : public PreferenceRow
{
    Q_OBJECT
public:
    explicit StartupPreference(QWidget* parent = nullptr);

    // Sends the switch's state unless that value was already saved; false when it could not.
    bool apply();
    // Saves "on" once and hides the row; a row switched off is left alone.
    void commit();
    void refresh();
    // Shown and on again, without asking the host.
    void reset();

    bool isCommitted() const { return committed; }

protected:
    void onThemeChanged() override;

private:
    void reportFailure();
    void retranslate() override;
    void updateMetrics() override;

    QLabel* titleLabel;
    JuxWidget2::SwitchToggle* toggle;
    QHBoxLayout* rowLayout;
    bool committed = false;
    bool hasSavedValue = false;
    bool savedValue = true;
};

} // namespace JuxTutorial

#pragma once

#include "tutorial/PreferenceRow.h"
#include "tutorial/VelmoTutorialGlobal.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace JuxTutorial {

// The "Show the desktop floating ball" row: every flip goes to the host at once and is read back;
// a refused or unconfirmed change flips back and shows the error line.
class VELMOTUTORIAL_EXPORT FloatingBallPreference : public PreferenceRow
{
    Q_OBJECT
public:
    explicit FloatingBallPreference(QWidget* parent = nullptr);

    // Shows the host's value; never emits sigChanged.
    void refresh();

signals:
    // enabled is what the user asked for; saved whether the host took and confirmed it.
    void sigChanged(bool enabled, bool saved);
    void sigSizeHintChanged();

protected:
    void onThemeChanged() override;

private:
    void onToggled(bool checked);
    void retranslate() override;
    void updateMetrics() override;

    QLabel* titleLabel;
    QLabel* descriptionLabel;
    QLabel* errorLabel;
    JuxWidget2::SwitchToggle* toggle;
    QHBoxLayout* rowLayout;
    QVBoxLayout* mainLayout;
};

} // namespace JuxTutorial

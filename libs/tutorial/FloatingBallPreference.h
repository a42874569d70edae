#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace JuxWidget2 {
class SwitchToggle;
}

namespace JuxTutorial {

// The "Show the desktop floating ball" row: every flip goes to the host at once and is read back;
// a refused or unconfirmed change flips back and shows the error line.
class VELMOTUTORIAL_EXPORT FloatingBallPreference : public JuxWidget2::BaseWidget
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void onToggled(bool checked);
    void retranslate();
    void updateMetrics();

    QLabel* titleLabel;
    QLabel* descriptionLabel;
    QLabel* errorLabel;
    JuxWidget2::SwitchToggle* toggle;
    QHBoxLayout* rowLayout;
    QVBoxLayout* mainLayout;
};

} // namespace JuxTutorial

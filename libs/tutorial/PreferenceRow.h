#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

class QLabel;

namespace JuxWidget2 {
class SwitchToggle;
}

namespace JuxTutorial {

// What the tutorial's switch rows share: a title that flips the enabled switch when clicked, and
// texts and lengths rebuilt on language, font and pixel-ratio changes.
class VELMOTUTORIAL_EXPORT PreferenceRow : public JuxWidget2::BaseWidget
{
    Q_OBJECT
protected:
    explicit PreferenceRow(QWidget* parent);

    virtual void retranslate() = 0;
    virtual void updateMetrics() = 0;
    void watchTitle(QLabel* title, JuxWidget2::SwitchToggle* toggle);
    // The window-text colour of every group, the disabled one included.
    static void setTextColour(QWidget* widget, const QColor& colour);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QLabel* m_title = nullptr;
    JuxWidget2::SwitchToggle* m_toggle = nullptr;
};

} // namespace JuxTutorial

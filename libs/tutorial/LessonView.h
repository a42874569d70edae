#pragma once

#include "tutorial/FeatureInfo.h"
#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>

class AnimationWidget;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class ShortcutHint;
class StepProgress;

namespace JuxWidget2 {
class TaskCompletion;
}

namespace JuxTutorial {

class FloatingBallPreference;
class LessonFooter;
class StartupPreference;

// One lesson page: heading, description, shortcut hint, task and (on the floating-ball lesson) the
// floating-ball switch on the left with the footer below; the looping demonstration with its step
// strip on the right, and the log-on start switch in the bottom-right corner.
class VELMOTUTORIAL_EXPORT LessonView : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit LessonView(QWidget* parent = nullptr);

    // next may be null. The same feature again keeps its demonstration and task mark.
    void setLesson(const FeatureInfo& info, int index, int count, const FeatureInfo* next, bool canGoBack);
    void setTaskCompleted(bool completed, bool animate);
    void setTaskTransitionPaused(bool paused);
    void refreshShortcuts();
    void refreshPreferences();
    void commitStartupPreference();
    void applyStartupPreference();
    void resetStartupPreference();

    // The least height the page needs at that width: a viewport gives its page this height, and
    // the layout's preferred one (the demonstration at its full size) ran past a low window.
    int heightForWidth(int width) const override;

    Feature feature() const { return m_feature; }
    AnimationWidget* animation() const;

signals:
    void sigContinueRequested();
    void sigBackRequested();
    void sigSizeHintChanged();
    void sigFloatingBallSettingChanged(bool enabled, bool saved);

protected:
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void updateMetrics();
    void updateContentSize();
    void onShortcutRequested(const QKeySequence& sequence, qulonglong requestId);
    void replaceAnimation(const FeatureInfo& info);

    JuxWidget2::BaseWidget* contentPanel;
    JuxWidget2::BaseWidget* animationPanel;
    QLabel* titleLabel;
    QLabel* descriptionLabel;
    ShortcutHint* shortcutHint;
    JuxWidget2::TaskCompletion* taskCompletion;
    FloatingBallPreference* floatingBallPreference;
    StartupPreference* startupPreference;
    LessonFooter* footer;
    StepProgress* stepProgress;
    QGridLayout* gridLayout;
    QVBoxLayout* textLayout;
    QVBoxLayout* contentLayout;
    QVBoxLayout* animationLayout;
    QPointer<AnimationWidget> m_animation;
    Feature m_feature = NoFeature;
    ShortcutType m_shortcutType = NoPrompt;
    QList<QKeySequence> m_shortcuts;
};

} // namespace JuxTutorial

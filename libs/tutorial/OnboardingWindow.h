#pragma once

#include "tutorial/TutorialFeature.h"
#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWindow.h"

#include <QList>

class QTimer;

namespace JuxTutorial {

class ClosingPage;
class LessonView;
class TutorialViewport;

// The tutorial's window: a fixed tour of lessons, one feature each, ending on a closing page.
// A lesson's task ticks when the usage tracker reports its feature; progress goes to the host by
// signals. Sized once to its largest page, kept inside the screen, brought to the front on show.
class VELMOTUTORIAL_EXPORT OnboardingWindow : public JuxWidget2::BaseWindow
{
    Q_OBJECT
public:
    explicit OnboardingWindow(QWidget* parent = nullptr);

    static QList<Feature> lessons();
    // NoFeature while the closing page is shown.
    Feature currentFeature() const;
    // -1 while the closing page is shown.
    int currentLessonIndex() const;
    bool isClosingPageVisible() const;

signals:
    void sigPageEntered();
    void sigLessonContinued(JuxTutorial::Feature feature, bool used);
    void sigLearnMoreRequested(bool opened);
    void sigFloatingBallSettingChanged(bool enabled, bool saved);
    void sigLessonChanged(JuxTutorial::Feature feature, int index);
    void sigLessonSkipped(JuxTutorial::Feature feature);
    void sigFinished(int completedLessons);
    void sigDismissed();

public slots:
    void showAndActivate();
    void refreshShortcuts();
    void refreshPreferences();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool lessonViewCurrent() const;
    void updateLesson();
    void showPage(QWidget* page);
    void showClosingPage();
    void finish();
    void onContinueRequested();
    void onBackRequested();
    void onFeatureUsed(JuxTutorial::Feature feature);
    void onLearnMoreRequested();
    void fitToContent();
    QSize measurePreferredSize();
    void scheduleFit();
    void invalidatePreferredSize();
    void scheduleActivation();
    void attemptActivation();

    LessonView* lessonView;
    TutorialViewport* viewport;
    ClosingPage* closingPage = nullptr;
    int lessonIndex = 0;
    bool finished = false;
    bool closed = false;
    bool shownSinceClose = false;
    bool fitScheduled = false;
    bool preferredSizeDirty = true;
    bool fittingRatio = false;
    // The activation attempted a moment after a show; dropped once the window is active.
    QTimer* activationTimer = nullptr;
};

} // namespace JuxTutorial

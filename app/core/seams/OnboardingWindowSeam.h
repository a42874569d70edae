#pragma once

#include <QList>
#include <QWidget>

// The tutorial's onboarding window as the program sees it: what it reports and what it shows.
// The tutorial itself implements it; the program only creates it through TutorialSeam.
class OnboardingWindowSeam : public QWidget
{
    Q_OBJECT
public:
    // Feature value of "no lesson shown".
    static constexpr int kNoFeature = 28;

    explicit OnboardingWindowSeam(QWidget* parent = nullptr) : QWidget(parent) {}

    // The lesson features in their order.
    virtual QList<int> lessons() const = 0;
    // kNoFeature and -1 while no lesson page is shown.
    virtual int currentFeature() const = 0;
    virtual int currentLessonIndex() const = 0;
    virtual bool isClosingPageVisible() const = 0;
    // Shows the window (restored when minimised) and brings it to the front.
    virtual void showAndActivate() = 0;

signals:
    void sigPageEntered();
    void sigLessonContinued(int feature, bool used);
    void sigLearnMoreRequested(bool opened);
    void sigFloatingBallSettingChanged(bool enabled, bool saved);
    void sigFinished(int completedLessons);
    void sigDismissed();
    // From the lesson's shortcut hint: 0 idle after a cancelled edit, 1 listening, 2 result
    // pending, 3 accepted, 4 and 5 refused.
    void sigShortcutHintStateChanged(int state);
    // The lesson's shortcut field starts or stops capturing keys.
    void sigShortcutListeningChanged(bool listening);
};

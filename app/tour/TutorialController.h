#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

namespace JuxTutorial {
class OnboardingWindow;
}

// The program's side of the interactive tutorial: hands feature use to the tutorial's usage
// tracker (also when a pin, text-recognition, table or translation window appears), answers
// the tutorial's questions about shortcuts, the desktop bar and start after log-on, opens the
// onboarding window with its analytics, and holds every hotkey off while the tutorial's
// shortcut field captures keys. GUI thread only.
class TutorialController : public QObject
{
    Q_OBJECT
public:
    explicit TutorialController(QObject* parent = nullptr);
    ~TutorialController() override;

    void show();
    bool eventFilter(QObject* object, QEvent* event) override;

    QKeySequence featureShortcut(int feature) const;
    bool setFeatureShortcut(int feature, const QKeySequence& sequence);
    void setShortcutsSuspended(bool suspend);

    JuxTutorial::OnboardingWindow* window() const;

    // The system action title of a feature, or null.
    static const char* actionTitleOf(int feature);
    // The built-in shortcut id of a feature, or -1.
    static int builtInShortcutOf(int feature);
    // The feature a shown window of this class counts as, or -1.
    static int featureOfWindow(const QObject* object);

    static bool isFloatingBallOn();
    static bool setFloatingBall(bool on);
    static bool isStartupOn();
    static bool setStartup(bool on);

private:
    QPointer<JuxTutorial::OnboardingWindow> mWindow;
};

#pragma once

#include "core/seams/OnboardingWindowSeam.h"

#include <QPointer>

namespace JuxTutorial {
class OnboardingWindow;
}

// The program's view of the tutorial library's onboarding window: owns that window (a top-level
// window of its own), passes its signals on and closes with it. It is never shown itself; a move
// before the first show places the library window.
class OnboardingWindowBridge : public OnboardingWindowSeam
{
    Q_OBJECT
public:
    explicit OnboardingWindowBridge(QWidget* parent = nullptr);
    ~OnboardingWindowBridge() override;

    QList<int> lessons() const override;
    int currentFeature() const override;
    int currentLessonIndex() const override;
    bool isClosingPageVisible() const override;
    void showAndActivate() override;

    JuxTutorial::OnboardingWindow* libraryWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<JuxTutorial::OnboardingWindow> m_window;
    bool m_placed = false;
};

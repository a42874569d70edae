#pragma once

#include <QtGlobal>

#include <functional>

class QKeyEvent;
class ScreenShotView;

// The overlay's own key rules, tried before a key reaches the selection and the scene: the
// select-mode keys, held keys whose action runs once, modifier releases that apply a pending
// select mode, the held refresh key, and the Alt of the hotkey that opened the overlay.
class ShotKeyInput
{
public:
    explicit ShotKeyInput(ScreenShotView* view) : mView(view) {}

    // The overlay was shown now: an Alt this soon after belongs to the hotkey that opened it.
    void markShown();
    // true when a rule took the key (the event says whether it was accepted); the view may be
    // gone when this returns.
    bool takeKeyPress(QKeyEvent* event);
    bool takeKeyRelease(QKeyEvent* event);

    // The clock of the time since shown, for tests; nullptr restores the real one.
    static void setClockForTest(std::function<qint64()> clock);

private:
    static qint64 now();

    ScreenShotView* mView;
    qint64 mShownTime = 0;
};

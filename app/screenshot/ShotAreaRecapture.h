#pragma once

class ScreenShotView;
class ShotShortcutTipsHost;

// Takes the screens again under an open overlay: the overlay and its parts go away, the screens
// are grabbed once the window manager has taken the overlay off them, and every part that was
// shown comes back as it was. The marks stay; the shot they were drawn on goes into the history.
class ShotAreaRecapture
{
public:
    ShotAreaRecapture(ScreenShotView* view, ShotShortcutTipsHost* tips) : mView(view), mTips(tips) {}

    void run();

private:
    ScreenShotView* mView;
    ShotShortcutTipsHost* mTips;
};

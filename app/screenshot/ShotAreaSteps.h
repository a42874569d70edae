#pragma once

#include <QByteArray>

class ScreenShotView;

// The shot's area as steps of the undo history its marks are in: once the annotation editor is
// bound, each change of the area (a drag, the keys, an earlier area brought back, the whole
// screen, a reset) is one step, which undo and redo take back and bring again. Nudges by the
// keys less than a second apart are one step.
class ShotAreaSteps
{
public:
    explicit ShotAreaSteps(ScreenShotView* view) : mView(view) {}

    // The area the steps start from: the editor was bound, or another shot is shown.
    void start();
    // A new shot: no area yet.
    void reset();
    // The area changed; the step is taken once the turn is over and no drag goes on.
    void changed();
    // The next change comes from a key's nudge.
    void nudged() { mNudge = true; }

private:
    void commit();
    void apply(const QByteArray& area);

    ScreenShotView* mView;
    bool mStarted = false;
    bool mPending = false;
    bool mApplying = false;
    bool mNudge = false;
    QByteArray mCommitted;
};

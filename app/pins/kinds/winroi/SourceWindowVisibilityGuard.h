#pragma once

#include "platform/capture/WindowMirrorSystem.h"

#include <QList>
#include <QPoint>
#include <QRect>

// Moves a mirrored window out of sight (one pixel column or row left on the desktop so it keeps
// being drawn) and out of the task bar, and puts it back as it was. The saved state is also
// kept in the parked-window record, so a later start can put the window back after a crash.
class SourceWindowVisibilityGuard
{
public:
    explicit SourceWindowVisibilityGuard(quint64 sourceWindow);
    ~SourceWindowVisibilityGuard();
    SourceWindowVisibilityGuard(const SourceWindowVisibilityGuard&) = delete;
    SourceWindowVisibilityGuard& operator=(const SourceWindowVisibilityGuard&) = delete;

    bool hide();
    void removeTaskbarButton();
    // Puts back the whole saved state, not only the task-bar entry.
    void restoreTaskbarButton();

    bool isHidden() const { return mHidden; }
    bool isStateSaved() const { return mStateSaved; }

    // Where a window of the given outer rectangle is parked: beside the desktop edge that its
    // monitor (the one it overlaps most) touches, right edge first; the top-right corner of the
    // desktop when its monitor touches no edge or there is none.
    static QPoint parkingPosition(const QRect& window, const QList<QRect>& monitors);

private:
    quint64 mSourceWindow = 0;
    velmo::platform::ParkedWindowState mSaved;
    bool mWasTopmost = false;
    bool mStateSaved = false;
    bool mHidden = false;
    bool mTaskbarRemoved = false;
};

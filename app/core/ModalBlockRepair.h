#pragma once

#include <QObject>
#include <QStringList>

class QWindow;

// Qt 5 marks the windows a modal window blocks, and unblocks them when it closes by walking down
// from each top-level window that is itself blocked. A child window of its own on the server
// (a native view) shown while a question box was open, in a window not shown yet, is blocked
// while its top-level is not: the box closes, the child stays blocked, and the window drops
// every click on it. Once any window shows or hides, every window blocked by no open modal
// window is unblocked.
class ModalBlockRepair : public QObject
{
public:
    static void install();
    // Unblocks every window that no open modal window blocks; how many were left blocked.
    static int repairNow();
    // The window and its child windows, by object name, that stay blocked though no open modal
    // window blocks them.
    static QStringList staleBlocked(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mQueued = false;
};

#pragma once

#include <QList>
#include <QUrl>

// The shell's own file views: its browser windows and the desktop.
class FileExplorerHelper
{
public:
    // Whether the foreground window is the desktop or one of the shell's browser windows. When
    // the shell's window list cannot be read, the shell is assumed, so no other source answers.
    static bool isShellForeground(quint64 foreground);
    // The files selected in the target's view; nothing while the user types in it.
    static QList<QUrl> selectedFiles(quint64 target);

    static bool isDesktopWindow(quint64 window);
};

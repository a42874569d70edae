#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

namespace velmo::platform {

// Keeps the toolkit's idea of where the program's top-level windows stand true to the X server.
//
// Qt takes a window's place from the server when it reads the window's resize, and on a busy
// machine it reads it late: by then the window manager may have put the window into its frame
// without placing the frame yet, and Qt keeps the frame's early place (the screen's top left). A
// manager that then puts the window where it asked to be tells nothing more, so the window stands
// right while the program has it elsewhere: its accessibility extents, the panels it opens beside
// its buttons and a drag all start from the wrong place. Whenever one of the program's managed
// windows is mapped (its frame is placed by then), a toolkit that has it elsewhere is told the
// server's place, as a window manager tells it.
class VELMOPLATFORMDESKTOP_EXPORT ToolkitWindowPlaces
{
public:
    // From the GUI thread, before the first window shows; once is enough. Nothing off X11.
    static void keepTrue();
};

} // namespace velmo::platform

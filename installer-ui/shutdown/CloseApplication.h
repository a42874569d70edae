#pragma once

namespace juxui {

// JuxUI_CloseApplication after the scan: with the window, the shutdown runs on a worker while
// the window shows the closing card with its phase and keeps answering (every 50 ms); without
// it, on the caller's thread. 1 when every copy ended and stayed quiet.
int CloseScannedApplication();

} // namespace juxui

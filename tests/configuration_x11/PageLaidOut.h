#pragma once

namespace ZuvConf {
class ConfigurationWindow;
}

// Waits until the settings window's current page is laid out to the end: its rows shown (one
// turn of the event loop after they join it), its layout placed, then the layouts' requests and
// what they asked for handled. False when the rows or the layout never came.
bool waitPageLaidOut(ZuvConf::ConfigurationWindow* window, int timeoutMs = 5000);

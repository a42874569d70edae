#pragma once

#include <QString>

#include <functional>

class WechatCaptureTipsDialog;

// Refuses a screenshot while the active window is a WeChat window that keeps itself out of
// screen captures, and tells the user which WeChat option to switch off.
class WechatCaptureTips
{
public:
    struct ActiveWindow
    {
        std::function<QString()> processPath;
        std::function<quint64()> windowId;
    };
    // Tests replace the active-window source; an empty record restores the desktop's.
    static void setActiveWindowSource(ActiveWindow source);

    // True when the tip is shown and the screenshot must not start.
    static bool check();
    // The open tip, created and shown when there is none.
    static WechatCaptureTipsDialog* openDialog();
    // The open tip; null when none is open.
    static WechatCaptureTipsDialog* currentDialog();
    static bool isContinuing();

};

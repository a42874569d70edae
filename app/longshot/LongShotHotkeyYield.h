#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>

class QxtGlobalShortcut;

// While the long-shot window is open the program's own global hotkeys give up the keys of the
// window's built-in shortcuts. A global key grab is served before any window, so without this
// "Custom screenshot" (Alt+1) would take "Auto Scroll Screenshot" (Alt+1) and open its dialog
// over the capture; screenshots are refused while the window is open anyway.
class LongShotHotkeyYield
{
public:
    explicit LongShotHotkeyYield(const QList<QKeySequence>& keys);
    ~LongShotHotkeyYield();
    LongShotHotkeyYield(const LongShotHotkeyYield&) = delete;
    LongShotHotkeyYield& operator=(const LongShotHotkeyYield&) = delete;

    int yieldedCount() const { return mYielded.size(); }

private:
    QList<QPointer<QxtGlobalShortcut>> mYielded;
};

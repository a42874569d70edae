#pragma once

#include <QPointer>

class ScreenShotView;
class ShortcutTipsWidget;
class TrigerGraphicsProxyWidget;

// The key tips of the overlay: made in the scene, above the selection, when the settings want
// them, and taken away again when they do not.
class ShotShortcutTipsHost
{
public:
    explicit ShotShortcutTipsHost(ScreenShotView* view) : mView(view) {}

    // Makes the tips once when `wanted`, else removes them; `status` is the overlay's status.
    void configure(bool wanted, int status);
    ShortcutTipsWidget* tips() const;
    bool isShown() const;
    void setShown(bool shown);

private:
    void remove();

    ScreenShotView* mView;
    QPointer<ShortcutTipsWidget> mTips;
    QPointer<TrigerGraphicsProxyWidget> mProxy;
};

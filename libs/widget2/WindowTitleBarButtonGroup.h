#pragma once

#include "widget2/BaseWidget.h"

#include <cstdint>

class QHBoxLayout;

namespace JuxWidget2 {

class WindowTitleButton;

// The row of up to four caption buttons at a BaseWindow's top-right corner. Flags: 1 keep on top,
// 2 minimise, 4 maximise, 8 close; a set bit shows the button.
class JUXWIDGET2_EXPORT WindowTitleBarButtonGroup : public BaseWidget
{
    Q_OBJECT
public:
    explicit WindowTitleBarButtonGroup(QWidget* parent = nullptr);

    void setControlButton(int flags);
    int controlButton() const { return mControlButton; }
    // A non-finite height or one not above zero is refused with a warning.
    void setButtonHeight(double height);
    double buttonHeight() const { return mButtonHeight; }
    bool isTopmost() const { return mTopmost; }

    WindowTitleButton* topmostButton() const { return mTopmostButton; }
    WindowTitleButton* minimizeButton() const { return mMinimizeButton; }
    WindowTitleButton* maximizeButton() const { return mMaximizeButton; }
    WindowTitleButton* closeButton() const { return mCloseButton; }

    enum HitRegion
    {
        HitNone = 0,
        HitButton = 1,
        HitMaximizeButton = 2,
    };
    // What of the group lies under a point in group coordinates.
    HitRegion hitRegionAt(const QPoint& point) const;
    // Follows the top-level window's maximised state (glyph, accessible name and tooltip).
    void syncWindowState();

signals:
    void sigTopmostChanged(bool topmost);
    void sigControlButtonChanged(int32_t buttonFlag);
    void sigMinimizeRequested();
    void sigMaximizeRestoreRequested();

protected:
    void onPixelRatioChanged() override;

private:
    friend class BaseWindow;

    void updateMetrics();
    void syncTopmostState(bool topmost);
    void setNativeMaximizeHovered(bool hovered);
    void setNativeMaximizePressed(bool pressed);
    void onTopmostClicked();

    QHBoxLayout* mLayout;
    WindowTitleButton* mTopmostButton;
    WindowTitleButton* mMinimizeButton;
    WindowTitleButton* mMaximizeButton;
    WindowTitleButton* mCloseButton;
    int mControlButton = 0;
    double mButtonHeight = 32.0;
    bool mTopmost = false;
};

} // namespace JuxWidget2

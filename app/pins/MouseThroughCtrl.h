#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class ActionsBar;
class JuxFeatureGuidePanel;
class JuxSlider;
class MoveControl;
class PinWindowTransfer;

// The small bar above a pin that lets clicks through: it moves the pin, sets its opacity and
// leaves the mode, which the pin itself can no longer be clicked for.
class MouseThroughCtrl : public QObject
{
    Q_OBJECT
public:
    explicit MouseThroughCtrl(PinWindowTransfer* pin);
    ~MouseThroughCtrl() override;

    void setEnabled(bool on);
    bool isEnabled() const { return mEnabled; }
    // The pin was shown or hidden.
    void setBarVisible(bool visible);
    // Stands the bar on the pin's top-left corner, kept inside the screen area.
    void updateGeometry(const QRect& pinRect, const QRect& screenArea, double ratio);
    void raiseBar();
    void syncOpacity();

    ActionsBar* bar() const;
    JuxSlider* opacitySlider() const { return mSlider; }
    JuxFeatureGuidePanel* guidePanel() const;
    // Where the bar's visible part goes for a pin rectangle, a screen area and a bar size.
    static QPoint barPosition(const QRect& pinRect, const QRect& screenArea, const QSize& barSize);

private:
    void buildBar();
    void updateVisibility();

    QPointer<PinWindowTransfer> mPin;
    QPointer<ActionsBar> mBar;
    MoveControl* mMoveControl = nullptr;
    QPointer<JuxFeatureGuidePanel> mGuide;
    JuxSlider* mSlider = nullptr;
    bool mEnabled = false;
    bool mVisible = true;
    // The bar is shown only once it has its place: a window manager may leave a window moved
    // right after its map where it was mapped.
    bool mPlaced = false;
};

#pragma once

#include "base/JuxInfoBar.h"
#include "notification/JuxFeatureGuidePanel.h"

#include <QPointer>
#include <QRect>

class ButtonWithFloatPanel;
class FloatRectInfo;
class QPushButton;

// The bar beside the selection with its position and size; a click asks for the rectangle to be
// entered by hand. In multi-window mode it also offers adding and removing capture areas.
class ShotInfoBar : public JuxInfoBar
{
    Q_OBJECT
public:
    enum DisplayItem
    {
        ShowPosition = 1,
        ShowSize = 2,
        ShowUnit = 4,
    };

    static constexpr const char* kGuideDismissedKey = "ScreenShot.MultiWindowRegionEditGuideDismissed";

    explicit ShotInfoBar(QWidget* parent = nullptr);

    // `rect` in screen pixels; `panelEnabled` lets the size button's panel open.
    void setShotRect(const QRect& rect, bool panelEnabled);
    QRect shotRect() const { return mShotRect; }
    void setSizeVisible(bool visible);
    void setCaptureAreaButtonsVisible(bool visible);
    ButtonWithFloatPanel* sizeButton() const { return mSizeButton; }
    // Made when first asked for, or when the pointer first comes over the size button.
    FloatRectInfo* rectInfoPanel();
    QPushButton* addAreaButton() const { return mAddAreaButton; }
    QPushButton* removeAreaButton() const { return mRemoveAreaButton; }
    JuxFeatureGuidePanel* guidePanel() const { return mGuidePanel; }
    QString sizeText() const;
    // Introduces adding and removing capture areas once, until the user has closed the guide.
    void showMultiWindowGuide();

    // "x,y  w × h  px" as the display items choose; `ratio` divides the numbers for the dp unit.
    static QString formatSizeText(const QRect& rect, int displayItems, int unit, double ratio);

signals:
    void sigAdjustRectRequested();
    void sigAddCaptureArea();
    void sigRemoveCaptureArea();

protected:
    bool event(QEvent* event) override;

private:
    void updateSizeText();
    void onPanelVisibleChanged(bool visible);
    void dismissGuide();
    static void markGuideDismissed();

    QRect mShotRect;
    bool mPanelEnabled = false;
    bool mGuideWasShown = false;
    ButtonWithFloatPanel* mSizeButton = nullptr;
    QPointer<FloatRectInfo> mRectInfoPanel;
    QPointer<JuxFeatureGuidePanel> mGuidePanel;
    QPushButton* mAddAreaButton = nullptr;
    QPushButton* mRemoveAreaButton = nullptr;
};

#pragma once

#include "base/JuxInfoBar.h"

#include <QPointer>

class ButtonWithFloatPanel;
class QPushButton;
class RefreshButton;
class RoundedButton;
class ScreenShotView;

// The column of round buttons beside the selection: rounded corners, keep aspect ratio, QR code,
// shadow or border, and refresh (held for a live view).
class ShotInfoButtonBar : public JuxInfoBar
{
    Q_OBJECT
public:
    explicit ShotInfoButtonBar(ScreenShotView* view, QWidget* parent = nullptr);

    // Once per bar; nothing without a view.
    void createButtons();
    void updateButtonsVisibility();
    void setButtonsVisible(bool visible);
    void syncKeepRatio();
    void setRoundRadiusFromView(double radius);
    bool isRefreshing() const;
    void startRefresh();
    void stopRefresh();

    RoundedButton* roundedButton() const { return mRoundedButton; }
    QPushButton* keepRatioButton() const { return mKeepRatioButton; }
    QPushButton* qrButton() const { return mQrButton; }
    ButtonWithFloatPanel* shadowButton() const { return mShadowButton; }
    RefreshButton* refreshButton() const { return mRefreshButton; }

private:
    void makeRound(QPushButton* button);
    void onKeepRatioClicked(bool checked);

    QPointer<ScreenShotView> mView;
    RoundedButton* mRoundedButton = nullptr;
    QPushButton* mKeepRatioButton = nullptr;
    QPushButton* mQrButton = nullptr;
    ButtonWithFloatPanel* mShadowButton = nullptr;
    RefreshButton* mRefreshButton = nullptr;
};

#pragma once

#include "screenshot/ShotInfoBar.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class ScreenShotView;
class TrigerGraphicsProxyWidget;

// Shows the info bar of an interactive screenshot while a selection is offered or made, and
// keeps it beside the selection on the selection's screen.
class ShotInfoBars : public QObject
{
    Q_OBJECT
public:
    static constexpr double kZValue = 262144.0;

    explicit ShotInfoBars(ScreenShotView* view);
    ~ShotInfoBars() override;

    ShotInfoBar* infoBar() const { return mInfoBar; }
    TrigerGraphicsProxyWidget* infoBarProxy() const { return mInfoBarProxy; }

    void updateVisible(bool show);
    void updatePos();

private:
    void onStatusChanged(int status);

    QPointer<ScreenShotView> mView;
    QPointer<ShotInfoBar> mInfoBar;
    TrigerGraphicsProxyWidget* mInfoBarProxy = nullptr;
    int mLastStatus = -1;
    QRect mLastViewRect;
    QRect mLastScreenRect;
    bool mPosValid = false;
};

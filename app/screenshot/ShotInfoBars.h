#pragma once

#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenshot/ShotInfoBar.h"
#include "screenshot/ShotInfoButtonBar.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class ScreenShotView;

// Shows the info bar of an interactive screenshot while a selection is offered or made, and the
// button bar once the area is chosen, and keeps both beside the selection on its screen.
class ShotInfoBars : public QObject
{
    Q_OBJECT
public:
    static constexpr double kZValue = 262144.0;

    explicit ShotInfoBars(ScreenShotView* view);
    ~ShotInfoBars() override;

    ShotInfoBar* infoBar() const { return mInfoBar; }
    TrigerGraphicsProxyWidget* infoBarProxy() const { return mInfoBarProxy; }
    ShotInfoButtonBar* buttonBar() const { return mButtonBar; }
    TrigerGraphicsProxyWidget* buttonBarProxy() const { return mButtonBarProxy; }
    bool buttonBarOnLeft() const { return mButtonBarOnLeft; }

    // Makes the button bar (once) with its buttons, scaled for the selection's screen.
    ShotInfoButtonBar* ensureButtonBar();
    // A new shot starts without the button bar; the next chosen area makes a fresh one.
    void dropButtonBar();
    void updateVisible(bool show);
    // The bar's first show, while the prepared overlay is hidden.
    void prepareFirstShow();
    void updatePos();
    // Forces the next updatePos to place the bars even when nothing seems to have changed.
    void invalidatePos() { mPosValid = false; }
    // The annotation tool bar's rectangle in view coordinates, empty while it is hidden.
    void setToolBarRectProvider(std::function<QRect()> provider) { mToolBarRect = std::move(provider); }
    // While drawing, a bar inside the selection moves to the far edge when the mouse comes near.
    void updateForMousePos(const QPointF& scenePos);

private:
    void onStatusChanged(int status);
    void placeButtonBar(const QRect& viewRect, const QRect& screen, double ratio, double margin,
                        const QRect& toolBar);
    bool buttonBarShown() const;

    QPointer<ScreenShotView> mView;
    QPointer<ShotInfoBar> mInfoBar;
    TrigerGraphicsProxyWidget* mInfoBarProxy = nullptr;
    QPointer<ShotInfoButtonBar> mButtonBar;
    QPointer<TrigerGraphicsProxyWidget> mButtonBarProxy;
    std::function<QRect()> mToolBarRect;
    int mLastStatus = -1;
    QRect mLastViewRect;
    QRect mLastScreenRect;
    QRect mLastToolBarRect;
    bool mPosValid = false;
    bool mButtonBarOnLeft = false;
};

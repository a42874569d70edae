#pragma once

#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodePopupWidget.h"

#include <QGraphicsProxyWidget>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QAbstractButton;
class QGraphicsView;
class QRCodePopupWidget;
class QRCodeWidget;

// The codes found in a screenshot, marked over the frozen screen: one mark per code inside the
// shown area, whose popup with the content opens while the cursor rests on it. Follows the
// view's toggle button that switches the marks on and off.
class QRCodeLayer : public QObject
{
    Q_OBJECT
public:
    static constexpr double kIndicatorZ = 262144.0;
    static constexpr double kPopupZ = 262244.0;

    // "Screenshot.qrCodeDetect": what the marks do.
    enum Mode
    {
        Disabled = 0,
        ManualEnable = 1,
        AutoEnable = 2,
        ShowContent = 3, // popups open without hovering
    };

    // `toggleButton` may be null; a given one is hidden until a code is in the shown area.
    QRCodeLayer(QAbstractButton* toggleButton, QGraphicsView* host);
    ~QRCodeLayer() override;

    // Asked before a card's copy or link ends the screenshot, for every card made from now on.
    void setFinishCheck(QRCodePopupWidget::FinishCheck check) { mFinishCheck = std::move(check); }
    void setResultJson(const QString& json);
    QJsonDocument getResultJson() const;
    // The detection has answered (with or without codes).
    bool hasResult() const { return mHasResult; }
    void setDisplayRect(const QRect& rect);
    void setDetectEnable(bool on);
    bool detectEnabled() const { return mDetectEnabled; }
    bool popupVisible() const { return mPopupVisible; }
    // The cursor moved to `scenePos`.
    void onHover(const QPointF& scenePos);

    // The "Screenshot.qrCodeDetect" setting.
    static int mode();
    // Marks and cards after a new result, shown area or switch: a mark per code inside the area
    // while detection is on (none when cards show directly), cards of the others hidden.
    void relayoutIndicators();
    // Reports a change of whether any card is open.
    void refreshPopupVisible();

    int count() const { return mIndicators.size(); }
    QRCodeWidget* indicator(int index) const;
    QGraphicsProxyWidget* indicatorProxy(int index) const;
    QGraphicsProxyWidget* popupProxy(int index) const;

signals:
    void sigActionFinish();
    void sigPopupVisibleChanged(bool visible);

private:
    struct Indicator
    {
        QPointF center;
        QPointer<QRCodeWidget> indicator;
        QPointer<QRCodePopupWidget> popup;
        // Guarded: the scene may go first and take them along.
        QPointer<QGraphicsProxyWidget> indicatorProxy;
        QPointer<QGraphicsProxyWidget> popupProxy;
    };

    void clearIndicators();

    QRCodePopupWidget::FinishCheck mFinishCheck;
    QRCodeResult mResult;
    bool mHasResult = false;
    QPointer<QGraphicsView> mHost;
    QPointer<QAbstractButton> mToggleButton;
    QList<Indicator> mIndicators;
    QRect mDisplayRect;
    bool mDetectEnabled = false;
    bool mPopupVisible = false;
};

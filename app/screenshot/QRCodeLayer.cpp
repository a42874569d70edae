#include "screenshot/QRCodeLayer.h"

#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenshot/QRCodePopupWidget.h"
#include "screenshot/QRCodeWidget.h"
#include "base/ShotSettings.h"
#include "style/PixelRatio.h"

#include <QAbstractButton>
#include <QGraphicsView>

QRCodeLayer::QRCodeLayer(QAbstractButton* toggleButton, QGraphicsView* host)
    : QObject(host), mHost(host), mToggleButton(toggleButton)
{
    if (toggleButton) {
        toggleButton->hide();
        connect(toggleButton, &QAbstractButton::clicked, this, &QRCodeLayer::setDetectEnable);
    }
}

QRCodeLayer::~QRCodeLayer()
{
    clearIndicators();
}

int QRCodeLayer::mode()
{
    return ShotSettings::getInt(QStringLiteral("Screenshot.qrCodeDetect"), AutoEnable);
}

void QRCodeLayer::clearIndicators()
{
    for (const Indicator& record : qAsConst(mIndicators)) {
        delete record.popupProxy;
        delete record.indicatorProxy;
    }
    mIndicators.clear();
}

void QRCodeLayer::setResultJson(const QString& json)
{
    clearIndicators();
    mResult = QRCodeResult::fromJson(json);
    mHasResult = true;
    QGraphicsScene* scene = mHost ? mHost->scene() : nullptr;
    for (int i = 0; scene && i < mResult.size(); ++i) {
        const QRect r = mResult.boundRect(i);
        const double ratio = getPixelRatio(r.center());
        const int type = i < mResult.codes.size() ? int(mResult.codes.at(i).type) : 0;
        Indicator record;
        record.center = QRectF(r).center();
        record.indicator = new QRCodeWidget(r, mResult.texts.at(i), ratio, type);
        record.indicatorProxy = createTrigerGraphicsProxyWidget(scene, record.indicator, Qt::WindowFlags());
        record.indicatorProxy->setZValue(kIndicatorZ);
        QRect mark(0, 0, record.indicator->width(), record.indicator->height());
        mark.moveCenter(r.center());
        record.indicatorProxy->setPos(mark.topLeft());

        record.popup = new QRCodePopupWidget(mResult.texts.at(i), ratio, type);
        record.popup->setFinishCheck(mFinishCheck);
        record.popup->adjustHeights();
        record.popup->setGeometry(QRect(QPoint(0, 0), record.popup->size()));
        record.popupProxy = createTrigerGraphicsProxyWidget(scene, record.popup, Qt::WindowFlags());
        record.popupProxy->hide();
        record.popupProxy->setZValue(kPopupZ);
        record.indicator->setPopup(record.popup, record.popupProxy);
        connect(record.indicator, &QRCodeWidget::sigActionFinish, this, &QRCodeLayer::sigActionFinish);
        connect(record.indicator, &QRCodeWidget::sigPopupVisibleChanged, this,
                &QRCodeLayer::refreshPopupVisible);
        mIndicators.append(record);
    }
    relayoutIndicators();
    refreshPopupVisible();
}

QJsonDocument QRCodeLayer::getResultJson() const
{
    return QJsonDocument::fromJson(mResult.toJson().toUtf8());
}

void QRCodeLayer::setDisplayRect(const QRect& rect)
{
    mDisplayRect = rect;
    relayoutIndicators();
    refreshPopupVisible();
}

void QRCodeLayer::setDetectEnable(bool on)
{
    mDetectEnabled = on;
    if (mToggleButton && mToggleButton->isChecked() != on) {
        mToggleButton->setChecked(on);
    }
    if (on && mode() == ShowContent) {
        for (const Indicator& record : qAsConst(mIndicators)) {
            if (record.indicator) {
                record.indicator->setPopupBlocked(false);
            }
        }
    }
    if (!on && mPopupVisible) {
        mPopupVisible = false;
        emit sigPopupVisibleChanged(false);
    }
    relayoutIndicators();
    refreshPopupVisible();
}

void QRCodeLayer::relayoutIndicators()
{
    const bool showContent = mode() == ShowContent;
    bool anyInside = false;
    for (const Indicator& record : qAsConst(mIndicators)) {
        const bool inside = mDisplayRect.contains(record.center.toPoint());
        anyInside = anyInside || inside;
        const bool markShown = mDetectEnabled && inside && !showContent;
        if (record.indicatorProxy) {
            record.indicatorProxy->setVisible(markShown);
        }
        if (!record.indicator) {
            if (record.popupProxy && (!mDetectEnabled || !inside)) {
                record.popupProxy->hide();
            }
            continue;
        }
        record.indicator->setDirectMode(showContent);
        if (!mDetectEnabled || !inside) {
            record.indicator->hidePopup();
        } else if (showContent && !record.indicator->popupBlocked()) {
            record.indicator->showPopup();
        }
    }
    if (mToggleButton) {
        mToggleButton->setVisible(anyInside);
    }
}

void QRCodeLayer::refreshPopupVisible()
{
    bool visible = false;
    for (const Indicator& record : qAsConst(mIndicators)) {
        visible = visible || (record.popupProxy && record.popupProxy->isVisible());
    }
    if (visible != mPopupVisible) {
        mPopupVisible = visible;
        emit sigPopupVisibleChanged(visible);
    }
}

void QRCodeLayer::onHover(const QPointF& p)
{
    if (!mDetectEnabled) {
        return;
    }
    if (mode() == ShowContent) {
        refreshPopupVisible();
        return;
    }
    int found = -1;
    for (int i = 0; i < mIndicators.size() && found < 0; ++i) {
        const Indicator& record = mIndicators.at(i);
        if (!record.indicator || !record.popup || !record.indicatorProxy || !record.popupProxy ||
            !record.indicatorProxy->isVisible()) {
            continue;
        }
        const bool open = record.popupProxy->isVisible();
        if ((open && record.popupProxy->sceneBoundingRect().contains(p)) ||
            (open && record.indicatorProxy->sceneBoundingRect().contains(p)) ||
            (!open && record.indicator->hoverRect().contains(p))) {
            found = i;
        }
    }
    for (int i = 0; i < mIndicators.size(); ++i) {
        QRCodeWidget* indicator = mIndicators.at(i).indicator;
        if (!indicator) {
            continue;
        }
        if (i == found) {
            // A card closed by its button stays closed until the cursor has left the code.
            if (!indicator->popupBlocked()) {
                indicator->stopHideTimer();
                indicator->showPopup();
            }
        } else {
            indicator->setPopupBlocked(false);
            indicator->startHideTimer();
        }
    }
    refreshPopupVisible();
}

QRCodeWidget* QRCodeLayer::indicator(int index) const
{
    return index >= 0 && index < mIndicators.size() ? mIndicators.at(index).indicator.data() : nullptr;
}

QGraphicsProxyWidget* QRCodeLayer::indicatorProxy(int index) const
{
    return index >= 0 && index < mIndicators.size() ? mIndicators.at(index).indicatorProxy.data() : nullptr;
}

QGraphicsProxyWidget* QRCodeLayer::popupProxy(int index) const
{
    return index >= 0 && index < mIndicators.size() ? mIndicators.at(index).popupProxy.data() : nullptr;
}

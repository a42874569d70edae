#include "screenshot/QRCodeWidget.h"

#include "screenshot/QRCodePopupWidget.h"

#include <QGraphicsProxyWidget>
#include <QPainter>

QRCodeWidget::QRCodeWidget(const QRect& codeRect, const QString& text, double ratio, int, QWidget* parent)
    : QWidget(parent), mCodeRect(codeRect), mText(text), mRatio(ratio > 0 ? ratio : 1.0)
{
    setObjectName(QStringLiteral("QRCodeWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    const int side = qRound(32 * mRatio);
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    mHideTimer.setSingleShot(true);
    mHideTimer.setInterval(kHideDelayMs);
    connect(&mHideTimer, &QTimer::timeout, this, &QRCodeWidget::hidePopup);
}

void QRCodeWidget::linkPopup(QRCodePopupWidget* popup, QGraphicsProxyWidget* popupProxy)
{
    mPopup = popup;
    mPopupProxy = popupProxy;
    if (popup) {
        connect(popup, &QRCodePopupWidget::sigActionFinish, this, &QRCodeWidget::sigActionFinish);
    }
}

QRectF QRCodeWidget::hoverRect() const
{
    const int side = qRound(32 * mRatio);
    QRect mark(0, 0, side, side);
    mark.moveCenter(mCodeRect.center());
    return QRectF(mCodeRect.united(mark));
}

void QRCodeWidget::showPopup()
{
    stopHideTimer();
    if (!mPopupProxy || mPopupProxy->isVisible()) {
        return;
    }
    mPopupProxy->show();
    emit sigPopupVisibleChanged(true);
}

void QRCodeWidget::hidePopup()
{
    stopHideTimer();
    if (!mPopupProxy || !mPopupProxy->isVisible()) {
        return;
    }
    mPopupProxy->hide();
    emit sigPopupVisibleChanged(false);
}

bool QRCodeWidget::isPopupVisible() const
{
    return mPopupProxy && mPopupProxy->isVisible();
}

void QRCodeWidget::startHideTimer()
{
    if (isPopupVisible() && !mHideTimer.isActive()) {
        mHideTimer.start();
    }
}

void QRCodeWidget::stopHideTimer()
{
    mHideTimer.stop();
}

void QRCodeWidget::paintEvent(QPaintEvent*)
{
    // A round mark with a small square inside, standing for the code under it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::white, 1.5 * mRatio));
    painter.setBrush(QColor(0, 120, 215, 220));
    painter.drawEllipse(r);
    const double s = r.width() * 0.36;
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s));
}

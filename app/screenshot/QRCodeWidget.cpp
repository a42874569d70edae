#include "screenshot/QRCodeWidget.h"

#include "screenshot/QRCodePopupWidget.h"
#include "style/JuxStyleTheme.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

// The style sheet lives in the program's resources, which a static link keeps only when asked for.
static void initAppResourcesOnce()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(done);
}

void QRCodeWidget::applyStyle(QWidget* widget, double ratio)
{
    initAppResourcesOnce();
    AppleStyleParams style;
    style.qssFiles = QStringList{QStringLiteral(":/qss/QRCodeWidget")};
    style.pixelRatio = ratio;
    JuxStyleTheme::instance()->appleStyleTo(widget, style);
}

QRCodeWidget::QRCodeWidget(const QRect& codeRect, const QString& text, double ratio, int codeType, QWidget* parent)
    : QWidget(parent), mCodeRect(codeRect), mText(text), mRatio(ratio > 0 ? ratio : 1.0), mCodeType(codeType)
{
    setObjectName(QStringLiteral("QRCodeWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFixedSize(side(), side());
    setCursor(Qt::PointingHandCursor);
    mHideTimer.setSingleShot(true);
    mHideTimer.setInterval(kHideDelayMs);
    connect(&mHideTimer, &QTimer::timeout, this, &QRCodeWidget::hidePopup);
    applyStyle(this, mRatio);
    ensurePolished();
}

void QRCodeWidget::setIndicatorColor(const QColor& color)
{
    mIndicatorColor = color;
    update();
}

void QRCodeWidget::setIndicatorBorderColor(const QColor& color)
{
    mIndicatorBorderColor = color;
    update();
}

void QRCodeWidget::setIndicatorDiameter(int diameter)
{
    mIndicatorDiameter = diameter;
    update();
}

void QRCodeWidget::setIndicatorBorderWidth(int width)
{
    mIndicatorBorderWidth = width;
    update();
}

void QRCodeWidget::setPopup(QRCodePopupWidget* popup, QGraphicsProxyWidget* popupProxy)
{
    mPopup = popup;
    mPopupProxy = popupProxy;
    if (!popup) {
        return;
    }
    connect(popup, &QRCodePopupWidget::sigMouseEnter, this, &QRCodeWidget::stopHideTimer);
    connect(popup, &QRCodePopupWidget::sigMouseLeave, this, [this] {
        if (!mDirectMode) {
            startHideTimer();
        }
    });
    connect(popup, &QRCodePopupWidget::sigClose, this, [this] {
        mPopupClosed = true;
        hidePopup();
    });
    connect(popup, &QRCodePopupWidget::sigActionFinish, this, &QRCodeWidget::sigActionFinish);
}

QRect QRCodeWidget::indicatorRect() const
{
    QRect square(0, 0, side(), side());
    square.moveCenter(mCodeRect.center());
    return square;
}

QRectF QRCodeWidget::hoverRect() const
{
    return QRectF(mCodeRect.united(indicatorRect()));
}

void QRCodeWidget::setDirectMode(bool on)
{
    mDirectMode = on;
    if (on) {
        stopHideTimer();
    } else {
        mPopupClosed = false;
    }
}

QRectF QRCodeWidget::popupBounds() const
{
    QGraphicsScene* scene = mPopupProxy ? mPopupProxy->scene() : nullptr;
    if (!scene) {
        return {};
    }
    const QList<QGraphicsView*> views = scene->views();
    if (!views.isEmpty()) {
        QGraphicsView* view = views.first();
        const QPoint global = view->mapToGlobal(view->mapFromScene(QPointF(indicatorRect().center())));
        const QScreen* screen = QGuiApplication::screenAt(global);
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen) {
            const QRect geometry = screen->geometry();
            const QPointF topLeft = view->mapToScene(view->mapFromGlobal(geometry.topLeft()));
            const QPointF bottomRight = view->mapToScene(view->mapFromGlobal(geometry.bottomRight() + QPoint(1, 1)));
            const QRectF bounds(topLeft, bottomRight);
            if (bounds.isValid() && !bounds.isEmpty()) {
                return bounds;
            }
        }
    }
    return scene->sceneRect();
}

void QRCodeWidget::placePopup()
{
    const QRect r = indicatorRect();
    const int m = mPopup->margin();
    const QSize s = mPopup->containerSize();
    QPointF at = mDirectMode ? QPointF(r.center().x() - s.width() / 2.0 - m, r.center().y() - s.height() / 2.0 - m)
                             : QPointF(r.x() + r.width() - m, r.y() - m);
    const QRectF bounds = popupBounds();
    if (bounds.isValid()) {
        // The card itself (not its shadow) stays on the screen: left, up, then right, down.
        QRectF card(at + QPointF(m, m), QSizeF(s));
        if (card.right() > bounds.right()) {
            card.moveRight(bounds.right());
        }
        if (card.bottom() > bounds.bottom()) {
            card.moveBottom(bounds.bottom());
        }
        if (card.left() < bounds.left()) {
            card.moveLeft(bounds.left());
        }
        if (card.top() < bounds.top()) {
            card.moveTop(bounds.top());
        }
        at = card.topLeft() - QPointF(m, m);
    }
    mPopupProxy->setPos(at);
}

void QRCodeWidget::showPopup()
{
    if (!mPopupProxy || !mPopup || (mDirectMode && mPopupClosed)) {
        return;
    }
    stopHideTimer();
    const bool wasHidden = !mPopupProxy->isVisible();
    mPopup->adjustHeights();
    placePopup();
    mPopup->show();
    mPopup->raise();
    mPopupProxy->setZValue(kPopupZ);
    mPopupProxy->show();
    if (wasHidden) {
        emit sigPopupVisibleChanged(true);
    }
}

void QRCodeWidget::hidePopup()
{
    stopHideTimer();
    if (!mPopupProxy) {
        return;
    }
    const bool wasVisible = mPopupProxy->isVisible();
    mPopupProxy->hide();
    if (mPopup) {
        mPopup->hide();
    }
    if (wasVisible) {
        emit sigPopupVisibleChanged(false);
    }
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

void QRCodeWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (mPopupClosed) {
        return;
    }
    stopHideTimer();
    showPopup();
}

void QRCodeWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (mDirectMode) {
        return;
    }
    mPopupClosed = false;
    startHideTimer();
}

void QRCodeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double outer = mIndicatorDiameter + 2.0 * mIndicatorBorderWidth;
    QRectF ring(0, 0, outer, outer);
    ring.moveCenter(QRectF(rect()).center());
    painter.setBrush(mIndicatorBorderColor);
    painter.drawEllipse(ring);
    painter.setBrush(mIndicatorColor);
    painter.drawEllipse(ring.adjusted(mIndicatorBorderWidth, mIndicatorBorderWidth, -mIndicatorBorderWidth,
                                      -mIndicatorBorderWidth));
}

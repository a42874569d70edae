#include "pins/PinWindowTransfer.h"

#include "config/GlobalSettings.h"
#include "keymouse/KeyMouseHelpers.h"
#include "pins/PinGraphicView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace PinWindowTransferDetail {
const QString kCenterPos = QStringLiteral("CenterPos");
const QString kTransform = QStringLiteral("Transform");
const QString kScaleVal = QStringLiteral("WinScaleVal");
const QString kOpacity = QStringLiteral("WinOpacity");
constexpr double kMinScale = 0.05;
constexpr double kMaxScale = 20.0;
} // namespace PinWindowTransferDetail

void PinWindowTransfer::initFromContentSize(const QSize& size, const QPoint* pastePos)
{
    QPoint topLeft;
    if (pastePos) {
        topLeft = *pastePos;
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
        topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    const QRect rect(topLeft, size);
    data.setValue(PinWindowTransferDetail::kCenterPos, QRectF(rect).center());
    data.setValue(PinWindowTransferDetail::kTransform, QTransform());
    data.setDouble(PinWindowTransferDetail::kOpacity,
                   GlobalSettings::instance().pin.defaultTransparency / 100.0);
    initFromSrcGeometry(rect);
}

void PinWindowTransfer::initFromDataItem(PinDataItem& item)
{
    PinWindowBase::initFromDataItem(item);
}

double PinWindowTransfer::scale() const
{
    const QTransform t = viewTransform();
    return std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
}

QTransform PinWindowTransfer::viewTransform() const
{
    if (data.contains(PinWindowTransferDetail::kTransform)) {
        return data.value(PinWindowTransferDetail::kTransform).value<QTransform>();
    }
    const double s = data.contains(PinWindowTransferDetail::kScaleVal)
                         ? data.getDouble(PinWindowTransferDetail::kScaleVal)
                         : 1.0;
    return QTransform::fromScale(s, s);
}

QPointF PinWindowTransfer::centerPos() const
{
    if (data.contains(PinWindowTransferDetail::kCenterPos)) {
        return data.value(PinWindowTransferDetail::kCenterPos).toPointF();
    }
    const QPoint pos = dataItem.pos();
    return QPointF(pos.x() + 0.5, pos.y() + 0.5);
}

QRectF PinWindowTransfer::contentRect() const
{
    const QRect src = srcGeometry();
    QRectF bounds = viewTransform().mapRect(QRectF(0, 0, src.width(), src.height()));
    bounds.moveCenter(centerPos());
    return bounds;
}

void PinWindowTransfer::setCenterPos(const QPointF& center)
{
    data.setValue(PinWindowTransferDetail::kCenterPos, center);
    layoutWindow();
}

void PinWindowTransfer::zoomAt(const QPointF& anchor, double newScale)
{
    newScale = qBound(PinWindowTransferDetail::kMinScale, newScale, PinWindowTransferDetail::kMaxScale);
    const double old = scale();
    if (old <= 0 || qFuzzyCompare(old, newScale)) {
        return;
    }
    const double factor = newScale / old;
    const QPointF center = anchor + (centerPos() - anchor) * factor;
    data.setValue(PinWindowTransferDetail::kTransform,
                  viewTransform() * QTransform::fromScale(factor, factor));
    data.setValue(PinWindowTransferDetail::kCenterPos, center);
    layoutWindow();
}

void PinWindowTransfer::makeSureDisplayed()
{
    const QPointF center = centerPos();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(center.toPoint())) {
            return;
        }
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        setCenterPos(screen->availableGeometry().center());
    }
}

void PinWindowTransfer::layoutWindow()
{
    const QRectF content = contentRect();
    const int m = windowMargin();
    setGeometry(content.adjusted(-m, -m, m, m).toRect());
    if (view()) {
        const QRect src = srcGeometry();
        view()->setSceneRect(QRectF(0, 0, src.width(), src.height()));
        view()->setTransform(viewTransform());
        view()->setGeometry(m, m, qRound(content.width()), qRound(content.height()));
    }
    if (data.contains(PinWindowTransferDetail::kOpacity)) {
        setWindowOpacity(data.getDouble(PinWindowTransferDetail::kOpacity));
    }
}

bool PinWindowTransfer::confirmClose()
{
    return confirmEnding(tr("Confirm to close the pin?"), 4, 1);
}

bool PinWindowTransfer::confirmDestroy()
{
    return confirmEnding(tr("Confirm to destory the pin?"), 8, 2);
}

// A locked pin refuses mouse or key endings as "Pin.LockType" says; otherwise the question is
// asked when "Pin.ConfirmationFlags" holds the mouse or key bit.
bool PinWindowTransfer::confirmEnding(const QString& question, int mouseBit, int keyBit)
{
    const int lockType = GlobalSettings::instance().pin.lockType;
    if (isWinLocked() && ((inMouseEvent && (lockType & 2)) || (inKeyEvent && (lockType & 4)))) {
        return false;
    }
    if (inMouseEvent) {
        return askConfirmation(question, mouseBit);
    }
    if (inKeyEvent) {
        return askConfirmation(question, keyBit);
    }
    return true;
}

bool PinWindowTransfer::runMouseAction(int code)
{
    if (code == 0) {
        return false;
    }
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    if (code == mouse.close) {
        inMouseEvent = true;
        closePin();
        inMouseEvent = false;
        return true;
    }
    if (code == mouse.destroy) {
        inMouseEvent = true;
        destoryPin();
        inMouseEvent = false;
        return true;
    }
    return false;
}

void PinWindowTransfer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton &&
        !(isWinLocked() && (GlobalSettings::instance().pin.lockType & 1))) {
        mDragging = true;
        mDragStartGlobal = event->globalPos();
        mDragStartCenter = centerPos();
        event->accept();
        return;
    }
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return;
    }
    PinWindowBase::mousePressEvent(event);
}

void PinWindowTransfer::mouseMoveEvent(QMouseEvent* event)
{
    if (mDragging && (event->buttons() & Qt::LeftButton)) {
        setCenterPos(mDragStartCenter + QPointF(event->globalPos() - mDragStartGlobal));
        event->accept();
        return;
    }
    PinWindowBase::mouseMoveEvent(event);
}

void PinWindowTransfer::mouseReleaseEvent(QMouseEvent* event)
{
    if (mDragging && event->button() == Qt::LeftButton) {
        mDragging = false;
        record().setPos(geometryRect().topLeft());
        event->accept();
        return;
    }
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return;
    }
    PinWindowBase::mouseReleaseEvent(event);
}

void PinWindowTransfer::mouseDoubleClickEvent(QMouseEvent* event)
{
    mDragging = false;
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return;
    }
    PinWindowBase::mouseDoubleClickEvent(event);
}

void PinWindowTransfer::wheelEvent(QWheelEvent* event)
{
    const GlobalSettings& settings = GlobalSettings::instance();
    const int code = GetMouseActionButton(event);
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        return;
    }
    const double sign = delta > 0 ? 1.0 : -1.0;
    if (code == settings.pinMouse.scale || code == settings.pinMouse.scaleFineTune) {
        if (settings.pin.mouseWheelScaleMode == 0) {
            return;
        }
        const int stepPercent =
            code == settings.pinMouse.scale ? settings.pin.wheelScaleStep : settings.pin.wheelScaleStepFine;
        const QRectF content = contentRect();
        QPointF anchor;
        switch (settings.pin.mouseWheelScaleMode) {
        case 1:
            anchor = event->globalPosition();
            break;
        case 2:
            anchor = content.center();
            break;
        case 4:
            anchor = content.topRight();
            break;
        case 5:
            anchor = content.bottomLeft();
            break;
        case 6:
            anchor = content.bottomRight();
            break;
        default:
            anchor = content.topLeft();
            break;
        }
        zoomAt(anchor, scale() + sign * stepPercent / 100.0);
        showTips(tr("Scale: %1%").arg(qRound(scale() * 100)));
        event->accept();
        return;
    }
    if (code == settings.pinMouse.opacity) {
        const double step = settings.pin.wheelOpacityStep / 100.0;
        const double current = data.contains(PinWindowTransferDetail::kOpacity)
                                   ? data.getDouble(PinWindowTransferDetail::kOpacity)
                                   : 1.0;
        const double next = qBound(0.1, current + sign * step, 1.0);
        data.setDouble(PinWindowTransferDetail::kOpacity, next);
        setWindowOpacity(next);
        event->accept();
        return;
    }
    PinWindowBase::wheelEvent(event);
}

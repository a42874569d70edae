#include "longshot/LongShotMaskOverlay.h"

#include "base/GlobalSettings.h"
#include "screenmanager/JuxScreenManager.h"
#include "systemutils/WindowStateUtils.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

LongShotMaskOverlay::LongShotMaskOverlay(const QRect& captureRect, int borderWidth)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
    , mCaptureRect(captureRect)
    , mBorderWidth(borderWidth)
{
    setObjectName(QStringLiteral("LongShotMaskOverlay"));
    const auto& appearance = GlobalSettings::instance().appearance;
    mMaskColor = appearance.maskColor;
    mBorderColor = appearance.selectionBorderColorMode == QLatin1String("color") ? appearance.selectionBorderColor
                                                                                 : appearance.themeColor;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    SetWindowTopmost(this, true, JuxWindowTypeDefault);
    SetWindowIgnoreMouse(this, true);
    QRect whole;
    if (JuxScreenManager::isInited()) {
        whole = JuxScreenManager::instance()->wholeRect();
    } else {
        for (const QScreen* screen : QGuiApplication::screens()) {
            whole |= screen->geometry();
        }
    }
    setGeometry(whole);
    updateMask();
}

void LongShotMaskOverlay::setCaptureRect(const QRect& rect)
{
    if (rect == mCaptureRect) {
        return;
    }
    mCaptureRect = rect;
    updateMask();
    update();
}

QRect LongShotMaskOverlay::localCaptureRect() const
{
    return mCaptureRect.translated(-geometry().topLeft());
}

void LongShotMaskOverlay::updateMask()
{
    if (geometry().isEmpty()) {
        qWarning() << "[LongShotMaskOverlay::updateMask] Geometry is empty, skipping mask update";
        return;
    }
    const QRect window(QPoint(0, 0), size());
    const QRect r = localCaptureRect();
    if (window.intersects(r)) {
        setMask(QRegion(window) - QRegion(r));
    } else {
        qWarning() << "[LongShotMaskOverlay::updateMask] Capture rect not in widget, window rect:" << window
                   << "capture rect:" << r;
        setMask(QRegion(window));
    }
}

void LongShotMaskOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = localCaptureRect();
    painter.fillRect(rect(), mMaskColor);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(r, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (mBorderWidth > 0) {
        const qreal half = mBorderWidth / 2.0;
        painter.setPen(QPen(mBorderColor, mBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r).adjusted(-half, -half, half, half));
    }
}

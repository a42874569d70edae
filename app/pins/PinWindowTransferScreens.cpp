// PinWindowTransfer: the pin and the screens (the screen it is on, fitting it to one, bringing
// it back onto one, following the pixel ratio where it is).
#include "pins/PinWindowTransfer.h"

#include "pins/PinMouseGesture.h"
#include "pins/PinScreenRules.h"
#include "pins/PinWindowTransferKeys.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

QScreen* PinWindowTransfer::pinScreen() const
{
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    const QList<QScreen*> list = QGuiApplication::screens();
    const int own = windowHandle() ? list.indexOf(windowHandle()->screen()) : -1;
    return PinScreenRules::qscreen(PinScreenRules::pinScreen(screens, own, primary, contentRect()));
}

double PinWindowTransfer::screenPixelRatio() const
{
    QScreen* screen = pinScreen();
    return screen ? getPixelRatio(screen) : PinWindowBase::screenPixelRatio();
}

void PinWindowTransfer::autoFitToScreen(double ratio)
{
    const QRectF content = contentRect();
    if (content.isEmpty()) {
        return;
    }
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(nullptr);
    const int screen = PinScreenRules::screenAtOrNearest(screens, centerPos());
    if (screen < 0) {
        qWarning() << "[PinWindowTransfer::autoFitToScreen] Screen is unavailable";
        return;
    }
    double k = 1;
    QPointF center;
    if (!PinScreenRules::fitToScreen(content, centerPos(), screens.at(screen).geometry, ratio, &k, &center)) {
        return;
    }
    const double s = scale();
    if (s * k != s) {
        data.setValue(PinWindowTransferDetail::kTransform, viewTransform() * QTransform::fromScale(k, k));
    }
    setCenterPos(center);
}

void PinWindowTransfer::applyPixelRatio(double ratio)
{
    mCurrentPixelRatio = ratio;
    if (mIndicator) {
        mIndicator->setPixelRatio(ratio);
    }
}

void PinWindowTransfer::refreshPixelRatio()
{
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    const QPointF probe = PinScreenRules::ratioProbe(screens, contentRect(), centerPos());
    const double r = PinScreenRules::pixelRatioAt(screens, primary, probe);
    if (std::abs(mCurrentPixelRatio - r) <= 0.01) {
        return;
    }
    const double k = PinScreenRules::pixelRatioFactor(mCurrentPixelRatio, r);
    data.setValue(PinWindowTransferDetail::kTransform, viewTransform() * QTransform::fromScale(k, k));
    applyPixelRatio(r);
}

void PinWindowTransfer::MakeSureDisplayed()
{
    QScreen* screen = pinScreen();
    if (!screen) {
        qWarning() << "[PinWindowTransfer::MakeSureDisplayed] Current screen is unavailable";
        screen = QGuiApplication::primaryScreen();
        if (!screen) {
            qWarning() << "[PinWindowTransfer::MakeSureDisplayed] Primary screen is unavailable";
            return;
        }
    }
    const QRectF before = contentRect();
    if (!PinScreenRules::needsRecentre(before.toRect(), screen->availableGeometry())) {
        return;
    }
    QScreen* primaryScreen = QGuiApplication::primaryScreen();
    if (!primaryScreen) {
        qWarning() << "[PinWindowTransfer::MakeSureDisplayed] Cannot center pin without a primary screen";
        return;
    }
    data.setValue(PinWindowTransferDetail::kCenterPos, QPointF(primaryScreen->availableGeometry().center()));
    int primary = -1;
    const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
    // The ratio the pin was laid out for is judged where it was, unless that was off the desktop.
    const QPointF probe = PinScreenRules::ratioProbe(screens, before, centerPos());
    const double r = PinScreenRules::pixelRatioAt(screens, primary, probe);
    if (std::abs(mCurrentPixelRatio - r) > 0.01) {
        const double k = PinScreenRules::pixelRatioFactor(mCurrentPixelRatio, r);
        data.setValue(PinWindowTransferDetail::kTransform, viewTransform() * QTransform::fromScale(k, k));
        applyPixelRatio(r);
    }
    autoFitToScreen(0.8);
    layoutWindow();
}

void PinWindowTransfer::updatePixelRatio(double ratio)
{
    if (std::abs(ratio - mCurrentPixelRatio) < 1e-9 || mPixelRatioChangeRunning) {
        return;
    }
    mPixelRatioChangeRunning = true;
    const QPoint cursor = QCursor::pos();
    const QRectF content = contentRect();
    if (content.toRect().contains(cursor)) {
        const double k = PinScreenRules::pixelRatioFactor(mCurrentPixelRatio, ratio);
        const QTransform t = viewTransform();
        const QRectF shown = displayedRegion();
        // The content point under the cursor stays under it.
        const QPointF p = globalToScene(cursor);
        QTransform m = t;
        m.scale(k, k);
        const QRectF mapped = m.mapRect(shown);
        const QPointF q = (m.map(p) - mapped.topLeft());
        QRectF next = mapped;
        next.moveTopLeft(QPointF(cursor) - QPointF(q.toPoint()));
        int primary = -1;
        const QVector<PinScreenRules::Screen> screens = PinScreenRules::currentScreens(&primary);
        const QPointF probe = PinScreenRules::ratioProbe(screens, next, next.center());
        if (std::abs(PinScreenRules::pixelRatioAt(screens, primary, probe) - ratio) <= 0.01) {
            applyPixelRatio(ratio);
            if (std::abs(k - 1) > 0.01) {
                data.setValue(PinWindowTransferDetail::kCenterPos, next.center());
                data.setValue(PinWindowTransferDetail::kTransform, m);
                layoutWindow();
                mGesture->restartAt(cursor);
            }
        }
    }
    mPixelRatioChangeRunning = false;
}

#include "pins/PinWheelZoom.h"

#include "base/GlobalSettings.h"
#include "keymouse/KeyMouseHelpers.h"
#include "pins/PinWindowTransfer.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/selection/PinMutilSelect.h"
#include "saving/PixmapUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace PinWheelZoomDetail {
constexpr int kWheelIntervalMs = 50;
constexpr int kTouchpadQuietMs = 200;
constexpr int kTouchpadNotch = 15;
constexpr double kMaxScale = 100.0;
// Shared by all pins, like the touchpad that feeds it.
struct Accumulation
{
    int sum = 0;
    qint64 last = 0;
    bool started = false;
    std::function<qint64()> clock;
};
Accumulation& accumulation()
{
    static Accumulation a;
    return a;
}
} // namespace PinWheelZoomDetail

qint64 PinWheelZoom::now()
{
    PinWheelZoomDetail::Accumulation& a = PinWheelZoomDetail::accumulation();
    if (a.clock) {
        return a.clock();
    }
    static QElapsedTimer monotonic;
    if (!monotonic.isValid()) {
        monotonic.start();
    }
    return monotonic.elapsed();
}

void PinWheelZoom::setClockForTest(std::function<qint64()> clock)
{
    PinWheelZoomDetail::accumulation().clock = std::move(clock);
    resetAccumulation();
}

void PinWheelZoom::resetAccumulation()
{
    PinWheelZoomDetail::Accumulation& a = PinWheelZoomDetail::accumulation();
    a.sum = 0;
    a.last = 0;
    a.started = false;
}

int PinWheelZoom::accumulate(int delta, qint64 nowMs)
{
    PinWheelZoomDetail::Accumulation& a = PinWheelZoomDetail::accumulation();
    const bool quiet = !a.started || nowMs - a.last > PinWheelZoomDetail::kTouchpadQuietMs;
    // A zero sum goes either way.
    const bool turned = (a.sum > 0 && delta < 0) || (a.sum < 0 && delta > 0);
    if (quiet || turned) {
        a.sum = 0;
    }
    a.started = true;
    a.last = nowMs;
    a.sum += delta;
    if (std::abs(a.sum) < PinWheelZoomDetail::kTouchpadNotch) {
        return 0;
    }
    const int result = a.sum;
    a.sum = 0;
    return result;
}

bool PinWheelZoom::scrollThumbnail(PinWindowTransfer& pin, QWheelEvent* event)
{
    double d = 0;
    if (!event->pixelDelta().isNull()) {
        d = -event->pixelDelta().y();
    } else if (event->angleDelta().y() != 0) {
        d = -event->angleDelta().y() / 120.0 * 48;
    }
    const double s = pin.scale();
    const QRectF roi = pin.roiRect();
    if (std::abs(d) > 1e-12 && s > 1e-12) {
        const double limit = std::max(pin.srcGeometry().height() - roi.height(), 0.0);
        const double top = qBound(0.0, d / s + roi.top(), limit);
        if (!qFuzzyCompare(top + 1, roi.top() + 1)) {
            QRectF moved = roi;
            moved.moveTop(top);
            pin.setDisplayRoiRect(moved);
            pin.layoutWindow();
        }
    }
    event->accept();
    return true;
}

bool PinWheelZoom::handle(PinWindowTransfer& pin, QWheelEvent* event)
{
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        return false;
    }
    if (pin.isDisplayRoiMode() && (event->modifiers() & Qt::ShiftModifier)) {
        return scrollThumbnail(pin, event);
    }
    if (WheelEventLimit(event, PinWheelZoomDetail::kWheelIntervalMs, false) || !pin.canTransform()) {
        return false;
    }
    const GlobalSettings& settings = GlobalSettings::instance();
    const int code = GetMouseActionButton(event);
    PinMutilSelect* selection = PinMutilSelect::instance();
    event->accept();
    if (code == settings.pinMouse.opacity) {
        const QPoint angle = event->angleDelta();
        const double step = (angle.x() + angle.y() > 0 ? 1.0 : -1.0) * settings.pin.wheelOpacityStep / 100.0;
        pin.addOpacity(step);
        return true;
    }
    if (code != settings.pinMouse.scale && code != settings.pinMouse.scaleFineTune) {
        return true;
    }
    if (settings.pin.mouseWheelScaleMode == 0 || (pin.isDisplayRoiMode() && !settings.pin.enableWheelZoomInRoiMode)) {
        event->ignore();
        return false;
    }
    int m = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const bool byApplication = event->source() == Qt::MouseEventSynthesizedByApplication;
    const bool touchpad = event->source() == Qt::MouseEventSynthesizedBySystem || !event->pixelDelta().isNull();
    if (!byApplication && touchpad) {
        m = accumulate(m, now());
        if (m == 0) {
            return true;
        }
    }
    const int stepPercent =
        code == settings.pinMouse.scale ? settings.pin.wheelScaleStep : settings.pin.wheelScaleStepFine;
    const double step = (m > 0 ? 1.0 : -1.0) * stepPercent / 100.0;
    const double next = StepValue(pin.scale(), step, pin.minScale(), PinWheelZoomDetail::kMaxScale);
    // Selected pins zoom from their top-left corners so they do not run into each other.
    const bool together = selection->holdsTogether(&pin);
    const int anchorMode = together ? 3 : settings.pin.mouseWheelScaleMode;
    pin.zoomAt(pin.anchorFor(anchorMode, QPointF(event->globalPosition().toPoint())), next);
    pin.showTips(QCoreApplication::translate("PinWindowTransfer", "Scale: %1%").arg(ScaleOpacityIndicateItem::percentText(pin.scale())));
    if (together) {
        selection->syncZoom(&pin, step, 3);
    }
    return true;
}

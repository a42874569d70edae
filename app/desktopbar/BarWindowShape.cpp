#include "desktopbar/BarWindowShape.h"

#include "platform/desktop/WindowStateService.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

using velmo::platform::WindowStateService;

QRegion BarWindowShape::paintedRegion(const QImage& frame, int minAlpha)
{
    if (frame.isNull()) {
        return {};
    }
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    QImage mono(argb.size(), QImage::Format_MonoLSB);
    mono.setColorCount(2);
    mono.setColor(0, qRgb(255, 255, 255));
    mono.setColor(1, qRgb(0, 0, 0));
    mono.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mono.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) >= minAlpha) {
                out[x >> 3] |= static_cast<uchar>(1u << (x & 7));
            }
        }
    }
    return QRegion(QBitmap::fromImage(mono));
}

void BarWindowShape::apply(QWidget* window, const QImage& frame, const std::optional<QRegion>& clip, double opacity)
{
    WindowStateService& service = WindowStateService::instance();
    const bool composited = service.compositorRunning();
    QRegion input = paintedRegion(frame, 1);
    std::optional<QRegion> bounding;
    if (!composited) {
        bounding = paintedRegion(frame, qMax(1, static_cast<int>(kOpaqueAlpha * qBound(0.0, opacity, 1.0))));
    }
    if (clip) {
        input &= *clip;
        bounding = bounding ? (*bounding & *clip) : *clip;
    }
    const quint64 id = window->internalWinId();
    if (!id) {
        return;
    }
    if (m_applied && id == m_window && input == m_input && bounding == m_bounding) {
        return;
    }
    m_window = id;
    m_input = input;
    m_bounding = bounding;
    m_applied = true;
    const bool drawn = service.setBoundingRegion(id, bounding);
    const bool shaped = service.setInputRegion(id, input) && drawn;
    static bool warned = false;
    if (!shaped && !warned) {
        warned = true;
        qInfo("[BarWindowShape::apply] the window system takes no window shapes: bar windows catch the "
              "pointer over their transparent margins");
    }
}

void BarWindowShape::paintWindow(QWidget* window, const std::function<void(QPainter&)>& paint,
                                 const std::optional<QRegion>& clip, double opacity)
{
    QImage frame(window->size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        paint(painter);
    }
    QPainter out(window);
    out.setCompositionMode(QPainter::CompositionMode_Source);
    out.drawImage(0, 0, frame);
    out.end();
    apply(window, frame, clip, opacity);
}

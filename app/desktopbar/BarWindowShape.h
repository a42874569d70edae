#pragma once

#include <QImage>
#include <QRegion>
#include <QtGlobal>

#include <functional>
#include <optional>

class QPainter;

class QWidget;

// X11 has no per-pixel hit testing for see-through windows: the pixels a bar window paints with
// any alpha become its input shape, so the pointer passes through its transparent margins.
// Without a compositing manager transparent pixels would show black, so the drawn (bounding)
// shape keeps only the pixels painted clearly. A clip (the docking mask) limits both.
class BarWindowShape
{
public:
    // Alpha from which a pixel counts as clearly painted without a compositing manager.
    static constexpr int kOpaqueAlpha = 128;

    // The pixels of an ARGB frame whose alpha is at least minAlpha.
    static QRegion paintedRegion(const QImage& frame, int minAlpha);

    // Hands the shapes of the frame the window has just painted to the window system; only
    // changes are passed on. `opacity` is the fade the frame was painted with: a faded window
    // keeps its drawn shape without a compositing manager.
    void apply(QWidget* window, const QImage& frame, const std::optional<QRegion>& clip, double opacity = 1.0);

    // Paints the window through a frame of its own size (what `paint` draws), shows the frame and
    // applies its shapes; for paint events of see-through bar windows.
    void paintWindow(QWidget* window, const std::function<void(QPainter&)>& paint,
                     const std::optional<QRegion>& clip = std::nullopt, double opacity = 1.0);

    QRegion inputRegion() const { return m_input; }

private:
    quint64 m_window = 0;
    QRegion m_input;
    std::optional<QRegion> m_bounding;
    bool m_applied = false;
};

#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QColor>
#include <QRectF>

// The screenshot region selection of a lesson: the stage outside the region dimmed, the region
// framed, and a badge with its logical width and height above it. Lessons lay it over their whole
// stage and set the frame on every animation frame; it paints straight onto the widget.
class VELMOTUTORIAL_EXPORT CaptureSelectionOverlay : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit CaptureSelectionOverlay(QWidget* parent = nullptr);

    // The fixed blue of the capture pieces.
    static QColor recognitionColor();

    QRectF selection() const;
    double maskOpacity() const;
    double selectionOpacity() const;

    // The selection in logical pixels of the overlay; opacities are clamped to 0..1. An unchanged
    // frame does not repaint.
    void setFrame(const QRectF& selection, double maskOpacity, double selectionOpacity);
    void setDimensionsVisible(bool visible);
    // Border width in logical pixels (negative gives 0), and the theme's accent instead of the blue.
    void setSelectionStyle(double lineWidth, bool accentBorder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintBadge(QPainter& painter, const QRectF& sel, double ratio);

    QRectF m_selection;
    double m_maskOpacity = 0.0;
    double m_selectionOpacity = 0.0;
    bool m_dimensionsVisible = true;
    double m_lineWidth = 4.0;
    bool m_accentBorder = false;
};

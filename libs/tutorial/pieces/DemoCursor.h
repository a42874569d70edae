#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QPixmap>

// The mouse cursor that moves through a lesson: the program's crosshair capture cursor or an
// arrow pointer, a 23-unit square placed so that its hot spot lies on the demonstrated point.
class VELMOTUTORIAL_EXPORT DemoCursor : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    enum Type
    {
        Capture = 0,
        Pointer = 1
    };
    Q_ENUM(Type)

    explicit DemoCursor(QWidget* parent = nullptr);

    double opacity() const;
    // Clamped to 0..1; an unchanged value does not repaint.
    void setOpacity(double opacity);
    Type type() const;
    void setType(Type type);

    // In logical pixels from the widget's top-left corner.
    QPointF hotSpot() const;
    static QPointF hotSpot(Type type);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QPixmap buildImage() const;

    QPixmap m_pixmap;
    double m_opacity = 0.0;
    Type m_type = Capture;
};

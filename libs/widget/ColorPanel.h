#pragma once

#include <QPixmap>
#include <QWidget>

// The saturation/value square of the colour picker for one hue, with a ring marker.
class ColorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ColorPanel(QWidget* parent = nullptr);

    void setHue(double hue);
    double hue() const { return mHue; }
    void updateMarker();
    QSize sizeHint() const override;

    double saturation = 0.0;
    double value = 0.0;
    double scale = 1.0;
    int margin = 8;

signals:
    void sigSVChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize squareSize() const;
    void rebuildSquare();
    void pickAt(const QPoint& pos);

    QPixmap mSquare;
    double mHue = 0.0;
    QPointF mMarker;
};

// The ring marker and slider handle: a white ring with thin grey edges around the fill colour.
void paintColorHandle(QPainter* painter, const QPointF& centre, double scale, const QColor& fill);

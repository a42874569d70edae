#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

class TrigerGraphicScene;

// The loupe's enlarged canvas: the pixels around the cursor, each a square of the zoom, with
// the guides the magnifier settings ask for. The pixel under the cursor sits in the middle.
class ZoomWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinPower = 1;
    static constexpr int kMaxPower = 100;

    explicit ZoomWidget(QWidget* parent);
    ~ZoomWidget() override;

    void setScene(TrigerGraphicScene* scene) { mScene = scene; }
    void setCenter(QPointF center) { mCenter = center; }
    // Size of one canvas pixel in device-independent pixels.
    void setZoom(double zoom);
    double zoom() const { return mZoom; }
    QSize cells() const { return mCells; }
    // Renders the canvas around the centre again and answers the colour under the cursor.
    QColor updateSource();
    const QPixmap& source() const { return mSource; }

    QSize sizeHint() const override;

    // The stored magnifying power kept within 1 ... 100 (the cell count divides by it).
    static int usablePower(int power);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mSource;
    QPointF mCenter;
    QPointF mSourceOffset;
    QSize mCells;
    double mZoom = 11;
    TrigerGraphicScene* mScene = nullptr;
    QColor mCrossColor;
    QPainterPath mGridPath;
};

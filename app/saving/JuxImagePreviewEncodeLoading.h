#pragma once

#include <QGraphicsObject>

class QTimer;

// The spinner in the middle of the preview while an encoding or a PDF job runs; the same size
// on screen at every zoom.
class JuxImagePreviewEncodeLoading : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit JuxImagePreviewEncodeLoading(double pixelRatio, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;
    int angle() const { return mAngle; }

public slots:
    void onAnimationUpdate();

private:
    QTimer* mTimer = nullptr;
    double mRatio = 1.0;
    int mAngle = 0;
};

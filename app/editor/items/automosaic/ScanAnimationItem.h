#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class QTimer;

struct ScanAnimationConfig
{
    QRectF area;
    double pixelRatio = 1.0;
    QColor accent;
    QColor ring;
    QString text;
};

// The sweep over an area while its objects are detected: a glowing band, a scan line, sparkles
// that flash up as the line passes, and a spinner with a label. Runs from construction on.
class ScanAnimationItem : public QGraphicsItem
{
public:
    struct Sparkle
    {
        double x = 0;
        double y = 0;
        double size = 0;
        double phase = 0;
    };

    explicit ScanAnimationItem(const ScanAnimationConfig& config, QGraphicsItem* parent = nullptr);
    ~ScanAnimationItem() override;

    QRectF boundingRect() const override { return mConfig.area; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void onTick();
    // Where the spinner and label stand.
    QRectF labelRect() const;
    // What a tick from p0 to p1 repaints (the band and the label, or everything on a wrap).
    QRectF repaintRect(double p0, double p1) const;

    double progress() const { return mProgress; }
    double angle() const { return mAngle; }
    const QVector<Sparkle>& sparkles() const { return mSparkles; }
    const QPixmap& sparkleLayer() const { return mSparkleLayer; }
    const QTimer* timer() const { return mTimer.get(); }

    static constexpr double kMaxLayerPixels = 2560.0 * 1600.0;

    static int sparkleCount(const QRectF& area, double pixelRatio);
    static void drawSparkle(QPainter* painter, QPointF centre, double radius, double rotation,
                            double opacity);

private:
    void generateSparkles();
    void renderSparkleLayer();
    double textWidth() const;

    ScanAnimationConfig mConfig;
    std::unique_ptr<QTimer> mTimer;
    double mProgress = 0;
    double mAngle = 0;
    QVector<Sparkle> mSparkles;
    QPixmap mSparkleLayer;
};

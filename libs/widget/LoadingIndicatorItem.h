#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QSizeF>

class QTimer;

// The spinner with an optional caption for graphics scenes: covers its area with a dim
// background and spins in its middle, after an optional delay.
class JUXWIDGET_EXPORT LoadingIndicatorItem : public QGraphicsItem
{
public:
    struct Params
    {
        QRectF boundingRect;
        double scale = 1.0;
        QColor backgroundColor{0, 0, 0, 60};
        QString text = QStringLiteral("Waiting...");
        QColor textBoxColor{0, 0, 0, 128};
        QColor indicatorColor{QStringLiteral("#3388ff")};
        int delayMs = 0;
        QFont font;
    };

    explicit LoadingIndicatorItem(Params params, QGraphicsItem* parent = nullptr);
    ~LoadingIndicatorItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void startAnimation();
    void stopAnimation();
    bool isShown() const { return mShown; }
    bool isAnimating() const;
    double angle() const { return mAngle; }

private:
    Params mParams;
    QSizeF mSpinnerSize{60, 60};
    int mFontPixelSize = 14;
    int mPenWidth = 8;
    int mArcPercent = 75;
    int mGap = 20;
    int mMargin = 8;
    double mStep = 6.0;
    int mFps = 60;
    double mAngle = 0;
    bool mShown = false;
    QTimer* mAnimationTimer = nullptr;
    QTimer* mDelayTimer = nullptr;
};

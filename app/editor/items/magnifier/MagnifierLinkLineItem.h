#pragma once

#include <QGraphicsItem>
#include <QPen>

// The link from a magnifier's source region to its display.
class MagnifierLinkLineItem : public QGraphicsItem
{
public:
    enum Style
    {
        None = 0,
        CentreLine = 1,
        CentreLineWithDot = 2,
        BorderToBorder = 3,
    };
    struct State
    {
        QRectF sourceRect;
        QRectF displayRect;
        int style = CentreLine;
        bool ellipse = false;
        double sourceRadius = 0;
        double displayRadius = 0;
        QPen pen;
    };

    explicit MagnifierLinkLineItem(QGraphicsItem* parent);

    void setState(const State& state);
    const State& state() const { return mState; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPointF displayBorderPoint(QPointF target) const;

private:
    State mState;
};

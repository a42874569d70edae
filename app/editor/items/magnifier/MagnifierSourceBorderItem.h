#pragma once

#include <QGraphicsItem>
#include <QPen>

// The dashed outline and handles of a magnifier's source region while it is edited.
class MagnifierSourceBorderItem : public QGraphicsItem
{
public:
    struct State
    {
        QRectF rect;
        QPen pen;
        int ellipse = 0;
        double roundRadius = 0;
        int style = 1;
        bool created = false;
        bool showHandles = false;
        double handleSize = 8.0;
        bool thinPen = false;
    };

    explicit MagnifierSourceBorderItem(QGraphicsItem* parent);

    void setState(const State& state);
    const State& state() const { return mState; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void paintHandles(QPainter* painter);

    State mState;
};

#pragma once

#include <QGraphicsItem>
#include <QPen>
#include <QPixmap>

class QGraphicsDropShadowEffect;

// The enlarged picture of a magnifier inside its display shape.
class MagnifierImageItem : public QGraphicsItem
{
public:
    struct State
    {
        QRectF sourceRect;
        QRectF displayRect;
        int pathMode = 3;
        double roundRadius = 0;
        QPen pen;
        bool live = true;
        bool smooth = true;
        bool eraseMark = false;
        QPixmap prerendered;
    };

    explicit MagnifierImageItem(QGraphicsItem* parent);

    void setState(const State& state);
    const State& state() const { return mState; }
    void setShadowEnabled(bool on);
    bool isShadowEnabled() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void paintLive(QPainter* painter);

    State mState;
    QGraphicsDropShadowEffect* mShadow = nullptr;
};

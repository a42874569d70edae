#pragma once

#include <QGraphicsItem>
#include <QPen>
#include <QPixmap>
#include <QTimer>
#include <QTransform>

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
        QRect prerenderedRect;
    };

    explicit MagnifierImageItem(QGraphicsItem* parent);

    void setState(const State& state);
    const State& state() const { return mState; }
    void setShadowEnabled(bool on);
    bool isShadowEnabled() const;

    // The next paints draw directly; the device cache comes back on the next event-loop turn.
    // While a drag changes the picture with every move, building a cache per paint would cost
    // more than it saves.
    void repaintUncached();
    // How often the picture was built in device pixels for a view.
    int deviceCacheBuilds() const { return mCacheBuilds; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The picture in a view's device pixels, keyed by the view's scale and the sub-pixel part
    // of its offset, so that a zoomed or scrolled view draws it without resampling.
    struct DeviceCache
    {
        QPixmap pixmap;
        QTransform key;
        qreal ratio = 0;
        QPoint origin;   // where the picture was put down when it was built, in device pixels
        QPointF builtAt; // the view's offset then
    };

    void paintContent(QPainter* painter);
    void paintLive(QPainter* painter);
    bool paintFromDeviceCache(QPainter* painter, QWidget* widget);

    State mState;
    DeviceCache mCache;
    bool mCacheSuspended = false;
    QTimer mCacheResume;
    int mCacheBuilds = 0;
    QGraphicsDropShadowEffect* mShadow = nullptr;
};

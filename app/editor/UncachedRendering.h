#pragma once

#include <QGraphicsItem>
#include <QVector>

class QGraphicsScene;

// While alive, the items of a scene that Qt caches paint directly instead. Qt's item cache keeps
// one "changed" mark for every device it paints on, so the first device to paint after a change
// takes it and the others keep drawing their old picture: a rendering into a picture must never
// read or fill it. The view's cached pictures are dropped with it and painted again at the
// view's next paint of the item. A graphics effect (a shadow) keeps one picture of its item
// for all devices too, moved to where the next device wants it: it is made afresh for the
// rendering and again for the view. Nested renderings leave it to the outer one.
class UncachedRendering
{
public:
    UncachedRendering(QGraphicsScene* scene, bool active);
    ~UncachedRendering();
    UncachedRendering(const UncachedRendering&) = delete;
    UncachedRendering& operator=(const UncachedRendering&) = delete;

private:
    struct Cached
    {
        QGraphicsItem* item;
        QGraphicsItem::CacheMode mode;
    };
    QGraphicsScene* mScene = nullptr;
    QVector<Cached> mCached;
    QVector<QGraphicsItem*> mWithEffects;
};

#include "editor/UncachedRendering.h"

#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <QSet>

UncachedRendering::UncachedRendering(QGraphicsScene* scene, bool active)
{
    if (!scene || !active) {
        return;
    }
    mScene = scene;
    for (QGraphicsItem* item : scene->items()) {
        const QGraphicsItem::CacheMode mode = item->cacheMode();
        if (mode != QGraphicsItem::NoCache) {
            mCached.append({item, mode});
            item->setCacheMode(QGraphicsItem::NoCache);
        }
        if (item->graphicsEffect() && item->graphicsEffect()->isEnabled()) {
            // An update drops the effect's picture of its item.
            item->update();
            mWithEffects.append(item);
        }
    }
}

UncachedRendering::~UncachedRendering()
{
    if (mCached.isEmpty() && mWithEffects.isEmpty()) {
        return;
    }
    // An item may have left the scene (and been deleted) while it rendered.
    const QList<QGraphicsItem*> present = mScene->items();
    const QSet<QGraphicsItem*> alive(present.begin(), present.end());
    for (QGraphicsItem* item : qAsConst(mWithEffects)) {
        if (alive.contains(item)) {
            item->update();
        }
    }
    for (const Cached& cached : qAsConst(mCached)) {
        if (alive.contains(cached.item) && cached.item->cacheMode() == QGraphicsItem::NoCache) {
            cached.item->setCacheMode(cached.mode);
        }
    }
}

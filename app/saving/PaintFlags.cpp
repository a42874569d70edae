#include "saving/PaintFlags.h"

#include "saving/PaintFlagsScene.h"

#include <QDebug>

namespace QPainterFlag {

PaintFlagsScene* GetPaintFlagsScene(QGraphicsScene* scene)
{
    if (!scene) {
        return nullptr;
    }
    auto* flagged = dynamic_cast<PaintFlagsScene*>(scene);
    if (!flagged) {
        qWarning() << "[QPainterFlag::GetPaintFlagsScene] Expected a scene with paint flags";
    }
    return flagged;
}

int GetPaintFlags(QGraphicsScene* scene)
{
    PaintFlagsScene* flagged = GetPaintFlagsScene(scene);
    return flagged ? flagged->paintFlags() : 0;
}

void SetPaintFlags(QGraphicsScene* scene, int flags)
{
    if (PaintFlagsScene* flagged = GetPaintFlagsScene(scene)) {
        flagged->setPaintFlags(flags);
    }
}

} // namespace QPainterFlag

#include "saving/PaintFlags.h"

#include "editor/TrigerGraphicScene.h"

#include <QDebug>

namespace QPainterFlag {

TrigerGraphicScene* GetTrigerGraphicScene(QGraphicsScene* scene)
{
    if (!scene) {
        return nullptr;
    }
    auto* triger = dynamic_cast<TrigerGraphicScene*>(scene);
    if (!triger) {
        qWarning() << "[QPainterFlag::GetTrigerGraphicScene] Expected TrigerGraphicScene";
    }
    return triger;
}

int GetPaintFlags(QGraphicsScene* scene)
{
    TrigerGraphicScene* triger = GetTrigerGraphicScene(scene);
    return triger ? triger->paintFlags() : 0;
}

void SetPaintFlags(QGraphicsScene* scene, int flags)
{
    if (TrigerGraphicScene* triger = GetTrigerGraphicScene(scene)) {
        triger->setPaintFlags(flags);
    }
}

} // namespace QPainterFlag

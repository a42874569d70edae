#include "editor/PenOpacityWheel.h"

#include "editor/EditItem.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"

#include <QGraphicsSceneWheelEvent>
#include <QPen>

namespace PenOpacityWheel {

bool apply(EditItem* item, QGraphicsSceneWheelEvent* event)
{
    const QString key = QStringLiteral("Pen");
    const QVariant value = item->getParam(key);
    QPen pen = value.userType() == qMetaTypeId<QPen>() ? value.value<QPen>() : QPen();
    QColor color = pen.brush().color();
    if (!EditItem::adjustOpacityByWheel(event, color, 10, 100, 5)) {
        if (event) {
            event->ignore();
        }
        return false;
    }
    pen.setBrush(QBrush(color));
    item->setParam(key, pen);
    item->saveParamsToConfig();
    if (TrigerGraphicEditManage* owner = item->manage()) {
        owner->unredo()->commit(item);
        owner->refreshCurrentActions();
    }
    event->accept();
    return true;
}

} // namespace PenOpacityWheel

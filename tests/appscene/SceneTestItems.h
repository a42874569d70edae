#pragma once

#include "editor/AnnotationItemHook.h"
#include "editor/EditManagerHook.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace velmo::test {

// Stands in for the edit manager: a top-level item all annotations hang below.
class FakeEditManager : public QGraphicsRectItem, public EditManagerHook
{
public:
    explicit FakeEditManager(const QRectF& rect) : QGraphicsRectItem(rect)
    {
        setPen(Qt::NoPen);
        setBrush(Qt::NoBrush);
    }
    void handleTabKey() override { ++tabs; }
    int tabs = 0;
};

// Stands in for an annotation: a filled rectangle that takes focus.
class FakeAnnotation : public QGraphicsRectItem, public AnnotationItemHook
{
public:
    FakeAnnotation(const QRectF& rect, QColor colour, bool altDragCopy, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(rect, parent), mAltDragCopy(altDragCopy)
    {
        setPen(Qt::NoPen);
        setBrush(colour);
        setFlag(QGraphicsItem::ItemIsFocusable);
    }
    bool supportsAltDragCopy() const override { return mAltDragCopy; }

private:
    bool mAltDragCopy;
};

// Focus only sticks in an active scene; a test scene has no window to activate it.
inline void activateScene(QGraphicsScene* scene)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene, &activate);
}

} // namespace velmo::test

#pragma once

#include "editor/AnnotationItemHook.h"
#include "editor/EditManagerHook.h"
#include "editor/PointInfoLoupe.h"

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

// A loupe as the loupe widget will provide it.
class FakeLoupe : public PointInfoLoupe
{
public:
    using PointInfoLoupe::PointInfoLoupe;
    void setOrigin(QPoint o, bool g) override
    {
        origin = o;
        global = g;
    }
    void setViewPos(QPoint p) override { pos = p; }
    QString colorText() const override { return QStringLiteral("rgb(1, 2, 3)"); }
    QString coordinateText() const override { return QStringLiteral("(   4 ,    5)"); }
    void switchColorFormat() override { ++switches; }
    QPoint origin;
    bool global = false;
    QPoint pos;
    int switches = 0;
};

} // namespace velmo::test

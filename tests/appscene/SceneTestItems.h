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

// A loupe as the loupe widget will provide it: it records what it is told to show.
class FakeLoupe : public PointInfoLoupe
{
public:
    using PointInfoLoupe::PointInfoLoupe;
    QString colorText() const override { return QStringLiteral("rgb(1, 2, 3)"); }
    void switchColorFormat() override { ++switches; }
    bool hasCoordinateModeTip() const override { return withModeTip; }
    int switches = 0;
    bool withModeTip = true;
    QString shownText;
    QString styleSheet;
    bool modeTipVisible = false;
    int colorTextUpdates = 0;

protected:
    void updateColorText() override { ++colorTextUpdates; }
    void showCoordinateText(const QString& text) override { shownText = text; }
    void setCoordinateStyleSheet(const QString& sheet) override { styleSheet = sheet; }
    void setCoordinateModeTipVisible(bool visible) override { modeTipVisible = visible; }
};

} // namespace velmo::test

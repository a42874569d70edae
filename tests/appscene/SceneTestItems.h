#pragma once

#include "editor/EditItem.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/PointInfoLoupe.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace velmo::test {

// An edit manager that counts the Tab presses the scene hands it.
class FakeEditManager : public TrigerGraphicEditManage
{
public:
    explicit FakeEditManager(const QRectF& rect) : TrigerGraphicEditManage(rect, nullptr, PinWindow) {}
    bool handleTabKey() override
    {
        ++tabs;
        return true;
    }
    int tabs = 0;
};

// A filled rectangle annotation that takes focus.
class FakeAnnotation : public EditItem, public QGraphicsRectItem
{
public:
    FakeAnnotation(const QRectF& rect, QColor colour, bool altDragCopy, QGraphicsItem* parent = nullptr)
        : EditItem(dynamic_cast<TrigerGraphicEditManage*>(parent)), QGraphicsRectItem(rect, parent),
          mAltDragCopy(altDragCopy)
    {
        setPen(Qt::NoPen);
        setBrush(colour);
        setFlag(QGraphicsItem::ItemIsFocusable);
    }
    bool supportsAltDragCopy() const override { return mAltDragCopy; }
    void applyParams(bool, const QMap<QString, QVariant>&) override {}
    void initParams() override {}
    void saveParamsToConfig() override {}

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

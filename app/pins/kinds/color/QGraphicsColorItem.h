#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPointer>

class ColorBar;
class QAction;
class QGraphicsSimpleTextItem;

// The swatch of a colour pin: the colour bar, the clipboard text and the colour in four
// notations below it. Draws nothing itself.
class QGraphicsColorItem : public QGraphicsItem
{
public:
    QGraphicsColorItem(const QString& text, const QColor& color, double scale, QGraphicsItem* parent = nullptr);
    ~QGraphicsColorItem() override;

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QColor color() const { return mColor; }
    QString valueText() const;
    // The seven copy entries, made on first use (their parent is the item's scene).
    QList<QAction*> copyActions();
    // The notations of the copy entries, in menu order.
    static QList<int> copyNotations();

private:
    QRectF mRect;
    QColor mColor;
    QList<QPointer<QAction>> mActions;
    ColorBar* mBar = nullptr;
    QGraphicsSimpleTextItem* mName = nullptr;
    QGraphicsSimpleTextItem* mValues = nullptr;
};

#pragma once

#include <QGraphicsPolygonItem>

class QGraphicsView;

// The badge of a selected pin: a right triangle in the theme colour with a tick glyph, held in
// the view's top-right corner whatever the pin's zoom or rotation.
class SelectedGraphicsItem : public QGraphicsPolygonItem
{
public:
    SelectedGraphicsItem();

    bool isShown() const { return mShown; }
    void setShown(bool shown);
    double size() const { return mSize; }
    void setSize(double size);
    void placeAtViewCorner(QGraphicsView* view);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void rebuild();

    bool mShown = false;
    double mSize = 40;
};

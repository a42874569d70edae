#pragma once

#include <QByteArray>
#include <QGraphicsItem>
#include <QPixmap>
#include <QRect>

class JuxScreen;

// The frozen image of one screen in the overlay, drawn over the screen's rectangle in
// desktop coordinates (the layer moves them to scene coordinates).
class ScreenPixmapItem : public QGraphicsItem
{
public:
    explicit ScreenPixmapItem(QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRect rect() const { return mRect; }
    void setRect(const QRect& rect);
    QPixmap& pixmap() { return mPixmap; }
    void setPixmap(const QPixmap& pixmap);

    void syncPixmap(JuxScreen* screen);
    QByteArray dump() const;
    void load(const QByteArray& bytes);

private:
    QRect mRect;
    QPixmap mPixmap;
};

#pragma once

#include <QByteArray>
#include <QGraphicsItem>
#include <QImage>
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

    // The screen's picture now, or `still` where one was read for it already (JuxScreenStills).
    void syncPixmap(JuxScreen* screen, QImage still = QImage());
    QByteArray dump() const;
    void load(const QByteArray& bytes);

private:
    QRect mRect;
    QPixmap mPixmap;
};

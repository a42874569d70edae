#pragma once

#include <QGraphicsItem>
#include <QSharedPointer>

class JuxCursorPixmap;
class ScreenPixmapItem;

// The captured mouse cursor over the frozen screens: the screen patch under it with the cursor
// drawn in, so that inverting cursors show as they did on screen.
class ScreenMouseItem : public QGraphicsItem
{
public:
    explicit ScreenMouseItem(QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void resetCursor();
    void setCursor(QSharedPointer<JuxCursorPixmap> cursor);
    QSharedPointer<JuxCursorPixmap> cursor() const { return mCursor; }
    void prepareCursorPixmap(const QList<ScreenPixmapItem*>& screens);

private:
    QSharedPointer<JuxCursorPixmap> mCursor;
};

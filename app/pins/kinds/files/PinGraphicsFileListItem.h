#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QSize>
#include <QUrl>

class PinGraphicsFileItem;
class QGraphicsSimpleTextItem;

// The grid of a file-list pin: one card per shown file and, when not all fit, a label with
// the number of all files in the last cell. Draws nothing itself.
class PinGraphicsFileListItem : public QGraphicsItem
{
public:
    explicit PinGraphicsFileListItem(QGraphicsItem* parent = nullptr);

    // Columns and rows that fit the maximum size; at least one of each.
    static QSize gridFor(const QSize& maxSize, double scale);
    // Lays the cards out; replaces an earlier layout.
    void layoutFiles(const QList<QUrl>& urls, const QSize& maxSize, double scale);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QList<PinGraphicsFileItem*> cards() const { return mCards; }
    QGraphicsSimpleTextItem* countLabel() const { return mCountLabel; }

private:
    QRectF mRect;
    QList<PinGraphicsFileItem*> mCards;
    QGraphicsSimpleTextItem* mCountLabel = nullptr;
};

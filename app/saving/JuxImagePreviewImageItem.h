#pragma once

#include <QGraphicsItem>
#include <QImage>

// One image of the save window's preview, drawn at its device-independent size.
class JuxImagePreviewImageItem : public QGraphicsItem
{
public:
    explicit JuxImagePreviewImageItem(QGraphicsItem* parent = nullptr) : QGraphicsItem(parent) {}
    void setImage(const QImage& image);
    const QImage& image() const { return mImage; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QImage mImage;
};

// The image as it was given.
class JuxImagePreviewSourceImageItem : public JuxImagePreviewImageItem
{
public:
    using JuxImagePreviewImageItem::JuxImagePreviewImageItem;
};

// The image decoded back from the last encoding.
class JuxImagePreviewEncodeImageItem : public JuxImagePreviewImageItem
{
public:
    using JuxImagePreviewImageItem::JuxImagePreviewImageItem;
};

#pragma once

#include "editor/EditItemCustomShape.h"

#include <QPixmap>

class MagnifierImageItem;
class MagnifierLinkLineItem;
class MagnifierSourceBorderItem;
struct EditItemMeta;

// The magnifier: a source region (rectangle, rounded rectangle or ellipse) and an enlarged copy
// of what lies there in a display of the same shape, joined by an optional link. The display
// and the link are child items; the whole state lives in the seven magnifier parameters.
class EditItemMagnifier : public EditItemCustomShape
{
public:
    static const QString kKindName;
    enum LinkType
    {
        LinkLine = 0,
        LinkDotLine = 1,
        LinkShape = 2,
        LinkHide = 3,
    };

    EditItemMagnifier(QPointF scenePos, TrigerGraphicEditManage* manage);
    EditItemMagnifier(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemMagnifier() override;

    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    void initParams() override;
    void saveParamsToConfig() override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void shiftWheelEvent(QGraphicsSceneWheelEvent* event) override;
    void refreshSource() override { refreshMagnifiedImage(); }
    void altWheelEvent(QGraphicsSceneWheelEvent* event) override;

    QRectF boundingRect() const override { return mBounds; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

    void refreshMagnifiedImage();
    void raiseMagnifiedImage(bool up);
    // The picture the display enlarges: the background with erase mark on, else the rendered source.
    QPixmap sourcePixmap() const;
    // The part of the picture under the source region (in the picture's pixels) and where it
    // lands in the display (item coordinates); false when they do not meet.
    bool pictureMapping(QRectF* pictureRect, QRectF* targetRect) const;

    bool isCreated() const { return mCreated; }
    double magnification() const { return mMagnification; }
    int zoomType() const { return mZoomType; }
    int linkType() const { return mLinkType; }
    bool eraseMark() const { return mEraseMark; }
    bool showShadow() const { return mShowShadow; }
    QRectF displayRect() const { return mDisplayRect; }
    const QPixmap& prerenderedDisplay() const { return mPrerendered; }
    MagnifierImageItem* imagePart() const { return mImage; }
    MagnifierLinkLineItem* linkPart() const { return mLink; }
    MagnifierSourceBorderItem* borderPart() const { return mBorder; }

    QRectF centredDisplayRect() const;
    void placeDisplay();
    void resizeDisplay();
    void storeParams();
    void prerenderDisplay();
    void paintDisplay(QPainter* painter);
    void updateParts();
    void updateShape() override;

    // The picture clipped to the display shape, then the display outline.
    static void paintPicture(QPainter* painter, const QPixmap& picture, const QRectF& pictureRect,
                             const QRectF& targetRect, const QRectF& displayRect, int pathMode, double radius,
                             const QPen& pen, bool smooth);

    // Runs the screenshot view's double-click action; tests and the overlay install it.
    using DoubleClickHandler = bool (*)(QGraphicsScene* scene);
    static void setDoubleClickHandler(DoubleClickHandler handler);

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createInRect(const QRectF& sceneRect, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void init(bool applySettings);
    void createParts();
    void takeSourceImage();
    void repaintImageUncached();
    QPen itemPen() const;
    double radiusParam() const;
    bool isEllipse() const { return pathMode() == PathEllipse; }
    QRectF computeBounds() const;
    void refreshBounds();

    // The bounds as last announced to the scene; they follow the display, the pen and the
    // outline only through refreshBounds().
    QRectF mBounds;
    QRectF mDisplayRect;
    QPointF mDisplayOffset;
    QPixmap mSourceImage;
    // The scene area the source picture holds; less than the source where it leaves the canvas.
    QRectF mSourceRegion;
    QPixmap mPrerendered;
    QRect mPrerenderedRect; // the display with its outline, in item coordinates
    MagnifierImageItem* mImage = nullptr;
    MagnifierLinkLineItem* mLink = nullptr;
    MagnifierSourceBorderItem* mBorder = nullptr;
    double mMagnification = 1.5;
    int mZoomType = 1;
    int mLinkType = LinkLine;
    bool mEraseMark = false;
    bool mShowShadow = true;
    bool mDisplayDrag = false;
    bool mDisplayPress = false;
    bool mCreated = false;
    QPointF mPressPoint;
};

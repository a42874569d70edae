#pragma once

#include "editor/EditItem.h"

#include <QGraphicsTextItem>
#include <QPainterPath>

#include <memory>

class EditItemCtrlRect;
class TextOutlineCache;
struct EditItemMeta;

// The text box: plain text in one font and colour, laid out at the base size and scaled by its
// transform to the visual size of "Font", with an optional glyph outline, a rounded background
// and an arrow to a point. Its whole state is its parameter map.
class EditItemText : public QGraphicsTextItem, public EditItem
{
    Q_OBJECT
public:
    static const QString kKindName;
    // Stored sizes outside these bounds (from foreign maps) are brought inside when applied.
    static constexpr double kMaxVisualSize = 1000.0;
    static constexpr double kMaxOutlineSize = 200.0;
    static constexpr double kMaxBackgroundLength = 500.0;

    EditItemText(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    EditItemText(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemText() override;

    // --- EditItem ---
    bool supportsAltDragCopy() const override { return true; }
    bool isEditable() const override { return true; }
    bool isCreating() const override { return false; }
    bool offsetBy(QPoint, bool) override { return false; }
    void onDuplicated() override;
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    void initParams() override;
    void saveParamsToConfig() override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;

    // --- QGraphicsItem ---
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setItemFont(QFont font);
    void setAutoLineWrapMode(int mode);
    void applyWrapWidth();
    void initCtrlRect();
    void updateTextRect(bool force);
    void updateBounds();

    QColor textColor() const;
    bool hasOutline() const;
    QColor outlineColor() const;
    double outlineSize() const;
    bool hasBackground() const;
    QColor backgroundColor() const;
    double backgroundOpacity() const;
    double backgroundRounded() const;
    double backgroundPadding() const;
    int arrowLineShape(int defaultValue) const;
    int autoLineWrapMode(int defaultValue) const;
    void setText(const QString& text);
    void setTextColor(const QColor& color);
    void setArrowPos(QPointF pos);

    // --- the arrow ---
    void toggleArrow();
    void updateArrowPath();
    bool isOnArrowHandle(QPointF p) const;
    bool isArrowShown() const { return mArrowShown; }
    const QPainterPath& arrowPath() const { return mArrowPath; }

    QRectF textRect() const { return mTextRect; }
    TextOutlineCache* outlineCache() const { return mCache.get(); }
    EditItemCtrlRect* ctrlRect() const { return mCtrl.get(); }
    // The visual size of the text (the point size of "Font").
    double visualSize() const;

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);

signals:
    void sigItemFocus(EditItemText* item);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void setUpCommon();
    void onContentsChanged();
    void onVisualSizeChanged(double size);
    void keepInsideCanvas();
    QRectF canvasRect() const;
    void updateInputMethod();
    void commitChanges();
    void paintBackground(QPainter* painter);
    void paintArrow(QPainter* painter);
    void paintArrowHandle(QPainter* painter);
    double lineHeight() const;
    double arrowWidth() const;
    double handleSide() const;
    QRectF computeTextRect() const;
    // An Alt-drag on the box copies it: the press, moves and release go to the edit manager,
    // which makes and drags the copy; true when the manager took the event.
    bool forwardAltDragToManager(QGraphicsSceneMouseEvent* event);

    std::unique_ptr<TextOutlineCache> mCache;
    std::unique_ptr<EditItemCtrlRect> mCtrl;
    QRectF mTextRect;
    QRectF mBounds;
    double mOutlineReach = 0; // the outline band's width the bounds hold
    bool mChangingGeometry = false;
    bool mArrowShown = false;
    QPointF mRememberedTip;
    QPainterPath mArrowPath;
    bool mDraggingArrow = false;
    int mMouseMode = 0;
    bool mUpdating = false;
    bool mFontChanging = false;
    bool mLoading = false;
    bool mAltForwarding = false;
    bool mAltGroupOpen = false;
};

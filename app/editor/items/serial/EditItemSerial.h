#pragma once

#include "editor/EditItem.h"

#include <QFont>
#include <QGraphicsItem>
#include <QMetaObject>
#include <QVector>
#include <QPainterPath>

#include <memory>

class AntiAliasGraphicsPathItem;
class EditItemCtrlRect;
class EmbeddedText;
struct EditItemMeta;

// A numbered badge placed with one click; dragging before the release pulls out a pointer.
// The numbers of one format count up from marker to marker; deleting a marker can close the gap
// in the numbers that follow it. The whole state is the parameter map.
class EditItemSerial : public EditItem, public QGraphicsItem
{
public:
    static const QString kKindName;

    EditItemSerial(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    EditItemSerial(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    ~EditItemSerial() override;

    // --- EditItem ---
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override;
    bool supportsAltDragCopy() const override { return true; }
    void onDuplicated() override;
    bool isCreating() const override { return !mCreated; }
    bool isEditable() const override { return true; }
    void initParams() override;
    void saveParamsToConfig() override;
    void updateViewScale() override;
    bool offsetBy(QPoint offset, bool modifier) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void ctrlWheelEvent(QGraphicsSceneWheelEvent* event) override;

    // --- QGraphicsItem ---
    QRectF boundingRect() const override { return mBounds; }
    QPainterPath shape() const override { return mShape; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    virtual void rebuildPath(double size, const QPointF& centre, const QPointF& pointerTip);

    void adjustSerialIndex(int delta);
    // Moves this marker's number by delta and goes on with the marker that directly followed it.
    void shiftSerialIndexChain(int delta);
    void updateGeometry();
    void toggleArrow();
    // The label beside the badge: made when missing, focused when asked.
    void ensureEmbeddedText(bool focus);
    void removeEmbeddedText();
    void updateEmbeddedTextArea();
    void updateLeaderLine();
    EmbeddedText* embeddedText() const { return mEmbeddedText; }
    AntiAliasGraphicsPathItem* leaderLine() const { return mLeader; }
    void setEditEnabled(bool on) override;
    void initCtrlRect();
    void updateRingColour();

    QPointF arrowPos() const;
    int arrowType() const;
    QColor color() const;
    int serialIndex() const;
    int serialType() const;
    double size() const;
    int styleType() const;
    QString text() const;
    void setArrowPos(QPointF pos);
    void setColor(const QColor& color);

    bool hasPointer() const { return mHasPointer; }
    const QPainterPath& markerPath() const { return mMarkerPath; }
    const QPainterPath& pointerPath() const { return mPointerPath; }
    EditItemCtrlRect* ctrlRect() const { return mCtrl.get(); }

    // The next number kept across canvases while global numbering is on.
    static int loadGlobalSerialIndex(int defaultValue);
    static void storeGlobalSerialIndex(int n);
    static void resetGlobalSerialIndex();

    static EditItemMeta* meta();
    static EditItem* create(const QPointF& scenePos, TrigerGraphicEditManage* manage);
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void readLegacyKeys(const QMap<QString, QVariant>& params);
    void dropParam(const QString& key);
    void pullPointerTo(QPointF itemPos, bool snap, bool remember);
    QRectF limitRect() const;
    int hitTest(QPointF itemPos) const;
    double handleSide() const;
    void refreshActions() const;
    void renumberFollowers();
    // The label's font: the stored family at factor x size x 3 pixels.
    QFont labelFont() const;

    bool mCreated = false;
    int mDragMode = 0;
    QPointF mPressScenePos;
    QPointF mPressPos;
    QPointF mRememberedTip;
    QPainterPath mMarkerPath;
    QPainterPath mPointerPath;
    QRectF mTextRect;
    QFont mFont;
    bool mHasPointer = false;
    QPainterPath mShape;
    QRectF mBounds;
    std::unique_ptr<EditItemCtrlRect> mCtrl;
    QColor mRingColour;
    EmbeddedText* mEmbeddedText = nullptr;
    AntiAliasGraphicsPathItem* mLeader = nullptr;
    QVector<QMetaObject::Connection> mTextConnections;
};

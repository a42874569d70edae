#pragma once

#include "editor/EditItemParams.h"

#include <QGraphicsItem>
#include <QPointer>
#include <QTransform>

#include <functional>

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QPainter;
class QTimer;
class TrigerGraphicEditManage;
class TrigerGraphicScene;

// The base of every annotation. A kind derives from it and from a graphics item, and its items
// are always children of their canvas's edit manager. The whole state lives in the parameter
// map; the base adds identity, scale, editing on and off, raising and deferred deletion.
class EditItem : public EditItemParams
{
public:
    enum Flag
    {
        NoFocusAfterUnredo = 2,
        NoDragRepaint = 4,
        BodyHidden = 8,
        OutsideZOrder = 16,
    };

    static const QString kEditTypeNameKey;
    static const QString kItemIdKey;
    // The data key under which the z value before a change waits for its follow-up.
    static constexpr int kPreviousZDataKey = 4098;

    // An item rebuilt from saved parameters; the kind then loads them.
    explicit EditItem(TrigerGraphicEditManage* manage);
    // A new item of a kind.
    EditItem(const QString& kindName, TrigerGraphicEditManage* manage);
    ~EditItem() override;

    virtual bool supportsAltDragCopy() const { return true; }
    virtual void onDuplicated() {}
    virtual bool isCreating() const { return false; }
    virtual bool isEditable() const { return false; }
    virtual void onSelected() {}
    virtual void refreshSource() {}
    virtual void onBackgroundChanged() {}
    virtual void setEditEnabled(bool on);
    virtual void initParams() = 0;
    virtual void saveParamsToConfig() = 0;
    virtual void updateViewScale();
    virtual bool offsetBy(QPoint offset, bool modifier);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent*) {}
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) {}
    virtual void mousePressEvent(QGraphicsSceneMouseEvent*) {}
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}
    virtual void hoverMoveEvent(QGraphicsSceneHoverEvent*) {}
    virtual void ctrlWheelEvent(QGraphicsSceneWheelEvent*) {}
    virtual void shiftWheelEvent(QGraphicsSceneWheelEvent*) {}
    virtual void altWheelEvent(QGraphicsSceneWheelEvent*) {}
    virtual void aboutToRemove() {}
    // Ends a pending choice before the canvas is exported (the auto mosaic's object selector).
    virtual void hideObjectSelector() {}

    QString editTypeName() const;
    QString itemId() const;
    void setItemId(const QString& id);
    void storePos(QPointF pos);
    void setPosAndSyncParams(QPointF pos);
    QGraphicsItem* asGraphicsItem();
    const QGraphicsItem* asGraphicsItem() const;

    void bringToFront();
    bool isWithinRenderZLimit() const;
    void setPixelRatio();
    QTransform viewportTransform();
    double scaledSize();
    void scaleToSize(double size, QPointF center);
    bool alignWithViewRotation(QPointF center);

    void deleteSelf();
    bool isDeletePending() const { return mDeletePending; }

    TrigerGraphicEditManage* manage() const;
    TrigerGraphicScene* graphicScene() const { return mScene; }
    int itemFlags() const { return mFlags; }
    bool isHovered() const { return mHovered; }
    double viewScale() const { return mViewScale; }
    double pixelRatio() const { return mPixelRatio; }
    double screenToSceneFactor() const { return mScreenToSceneFactor; }
    qint64 creationTime() const { return mCreationTime; }
    int editEnabledState() const { return mEditEnabledState; }

    // Point handles (a pointer tip, an arrow tip) in black and white rather than inverted; the
    // editor copies its choice onto every item it prepares.
    bool blackWhiteHandles() const { return mBlackWhiteHandles; }
    void setBlackWhiteHandles(bool on) { mBlackWhiteHandles = on; }
    // A square point handle of side `side` centred on `centre`, pen width `penWidth`.
    void paintPointHandle(QPainter* painter, QPointF centre, double side, double penWidth) const;

    void setBaseSize(double size) { mBaseSize = size; }
    void setMinimumSize(double size) { mMinimumSize = size; }
    void setSizeChangedCallback(std::function<void(double)> callback) { mSizeChangedCallback = std::move(callback); }

    static bool adjustOpacityByWheel(QGraphicsSceneWheelEvent* event, QColor& color, int minPercent, int maxPercent,
                                     int step);
    static int wheelStep(QGraphicsSceneWheelEvent* event);
    // A new item id: the kind, a dot and 32 hexadecimal digits.
    static QString newItemId(const QString& kindName);

protected:
    void setItemFlags(int flags) { mFlags = flags; }
    void setHovered(bool hovered) { mHovered = hovered; }

private:
    void initFromManage(TrigerGraphicEditManage* manage);

    bool mHovered = false;
    bool mBlackWhiteHandles = false;
    int mEditEnabledState = -1;
    bool mDeletePending = false;
    double mViewScale = 1.0;
    double mPixelRatio = 1.0;
    double mScreenToSceneFactor = 1.0;
    double mBaseSize = 20.0;
    double mMinimumSize = 0.0;
    qint64 mCreationTime = 0;
    TrigerGraphicScene* mScene = nullptr;
    QPointer<QObject> mManage;
    std::function<void(double)> mSizeChangedCallback;
    int mFlags = 0;
    QTimer* mDeleteTimer = nullptr;
};

// Called from a kind's itemChange: when an item moves in the stacking order, the annotations
// above it that overlap it read the pixels below them again.
void handleEditItemZValueChange(QGraphicsItem* item, QGraphicsItem::GraphicsItemChange change);

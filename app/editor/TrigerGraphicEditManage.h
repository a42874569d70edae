#pragma once

#include <QGraphicsItem>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QVariant>

#include <functional>

class ActionsBar;
class BtnEditItemGroup;
class EditActions;
class QAbstractButton;
class EditAltDragCopy;
class EditItem;
class EditItemTypeParams;
class QGraphicsView;
class QIODevice;
class QKeyEvent;
class QWheelEvent;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class TrigerEditItemUnredo;
class TrigerGraphicScene;
struct EditItemMeta;

// The edit manager of one annotation canvas: an invisible graphics item below which every
// annotation hangs, the owner of the canvas's undo stack and of the kinds' shared parameters,
// and the reader and writer of the mark-edit stream. Created by the canvas owner; GUI thread.
// The tools are defined in TrigerGraphicEditManageTools.cpp, the input in
// TrigerGraphicEditManageInput.cpp.
class TrigerGraphicEditManage : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum CanvasType
    {
        ScreenShot = 0,
        PinWindow = 1,
        Record = 2,
        UnKnown = 3,
    };
    Q_ENUM(CanvasType)

    TrigerGraphicEditManage(const QRectF& editLimitRect, QGraphicsView* view, int canvasType);
    ~TrigerGraphicEditManage() override;

    QRectF boundingRect() const override { return mEditLimitRect; }
    QPainterPath shape() const override { return mMouseRegion; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    TrigerGraphicScene* graphicScene() const;
    QGraphicsView* view() const { return mView; }
    int canvasType() const { return mCanvasType; }
    // The handle style prepared items take (see EditItem::blackWhiteHandles).
    bool blackWhiteHandles() const { return mBlackWhiteHandles; }
    void setBlackWhiteHandles(bool on) { mBlackWhiteHandles = on; }
    QString canvasTypeName() const;
    double viewScale() const;
    TrigerEditItemUnredo* unredo() const { return mUnredo; }

    // The current tool; null outside edit mode.
    EditItemMeta* currentEditMeta() const { return mCurrentMeta; }
    bool isEditMode() const { return mCurrentMeta != nullptr; }
    QString currentEditTypeName() const;

    // --- tools ----------------------------------------------------------------------------
    // Puts the tool buttons and the "Undo" button on layer 0 of the bar; a selected tool gets
    // its options on a layer of its own. Needs the manager in a scene with its view.
    void initMarkBar(ActionsBar* bar, int variant, bool showShortcutInTooltip);
    ActionsBar* actionsBar() const;
    BtnEditItemGroup* toolGroup() const;
    QAbstractButton* undoButton() const;
    void onEditBtnSelected(const QString& kindName);
    void onEditBtnUnSelected(const QString& value, const QString& nextValue);
    // The same kind again leaves edit mode.
    void switchEditTypeTo(const QString& kindName);
    void restoreLastEditType();
    // Leaves edit mode but keeps the remembered tool.
    void exitEditMode();
    // Escape's share: a selected mark is let go, else the tool is put down; false when neither
    // was there (a text being typed keeps the key).
    bool putAwayOnEscape();
    void setItemReoperateEnable(bool on);
    bool isItemReoperateEnable() const { return mItemReoperate; }
    void updateItemsEditable();
    // Takes the mouse over the whole limit rectangle, or only over the items.
    void setEditEnable(bool on);
    void updateCursor();
    // Rebuilds the current tool's option set.
    void resetEditActions();
    EditActions* currentActions() const { return mCurrentActions; }
    void refreshCurrentActions();
    // The option set changed a default: the focused annotation takes the defaults, undoably.
    void applyToolConfigToFocusedItem();
    bool applyColorToCurrentTool(const QColor& color);
    EditItem* focusedEditItem() const;
    QGraphicsItem* createNewEditItem(QPointF pos);
    // The rectangle of the window or element at a scene point, for the quick mark.
    void setQuickMarkRectProvider(std::function<QRectF(QPointF)> provider)
    {
        mQuickMarkRectProvider = std::move(provider);
    }
    // Tab with the geometry tool: rectangle and ellipse take turns.
    virtual bool handleTabKey();

    // --- items ----------------------------------------------------------------------------
    QList<EditItem*> editItems() const;
    EditItem* findItemById(const QString& id) const;
    bool isManagedItem(EditItem* item) const;
    // Re-creates an item from a saved map through its kind's record.
    EditItem* addItemByData(QMap<QString, QVariant> params);
    void prepareItem(QGraphicsItem* item);
    // Focus, the next top z and the usage event for an item the user just made.
    void setupNewItem(EditItem* item);
    // A tutorial feature was used (the first rectangle drawn ...).
    void reportFeatureUsed(int feature);
    // Out of the scene, then deleted; no undo record.
    void deleteItem(EditItem* item);
    void clearAllItems();
    void removeAllItems(bool withUndo);
    void discardAllItems() { removeAllItems(false); }
    void refreshMosaicItems();
    void updateItemsViewScale(bool refreshCursor);
    void afterItemUnredo(EditItem* item);
    QString lastCreatedItemId() const { return mLastCreatedItemId; }

    // --- canvas ---------------------------------------------------------------------------
    void setEditLimitRect(const QRectF& rect);
    QRectF editLimitRect() const { return mEditLimitRect; }
    void setContentLimitRect(const QRectF& rect);
    QRectF contentLimitRect() const { return mContentLimitRect; }

    // --- shared parameters of kinds -------------------------------------------------------
    EditItemTypeParams* getEditTypeParams(const QString& kindName, bool create, bool* created = nullptr);
    void removeEditTypeParams(const QString& kindName);
    const QMap<QString, EditItemTypeParams*>& typeParams() const { return mTypeParams; }

    // --- the mark-edit stream -------------------------------------------------------------
    void saveToDevice(QIODevice* device);
    QByteArray saveToBytes();
    // False when the stream was damaged. A damaged item list keeps the canvas as it was; a
    // damaged undo history restores the items without it.
    bool loadFromDevice(QIODevice* device);
    bool loadFromBytes(const QByteArray& bytes);
    // Replaces the file only when the whole stream was written.
    bool saveToFile(const QString& path, QString* failure = nullptr);
    // A missing file leaves the canvas as it is and answers true.
    bool loadFromFile(const QString& path);

    // Maps the older integer kind of saved maps to a kind name; empty for unknown values.
    static QString editTypeNameOfLegacy(int editType);

signals:
    void sigWheelEvent(QWheelEvent* event);
    void sigBeforeEnterEditMode();
    void sigBeforeExitEditMode(const QString& lastToolName);
    void sigEditLimitRectAboutToChange();
    void sigEditLimitRectChange();
    void sigEditModeEnable(bool enable);
    void sigActionBarChange();
    // The tool bar's content changed (the tool order was rearranged).
    void sigRefreshActionBar();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    void attachToScene();
    void onSceneMouseUpdate(QPointF newPt, QPointF oldPt);
    void onSceneMousePress(QGraphicsSceneMouseEvent* event);
    void onFocusItemChanged(QGraphicsItem* newFocusItem, QGraphicsItem* oldFocusItem, Qt::FocusReason reason);
    QPointF clampToEditLimit(QPointF p) const;
    bool rememberToolFor(const QString& kindName) const;

    QRectF mEditLimitRect;
    QRectF mContentLimitRect;
    QPainterPath mMouseRegion;
    QGraphicsView* mView = nullptr;
    TrigerEditItemUnredo* mUnredo = nullptr;
    QString mLastCreatedItemId;
    EditItemMeta* mCurrentMeta = nullptr;
    int mCanvasType = UnKnown;
    bool mBlackWhiteHandles = false;
    bool mDestroying = false;
    bool mRefreshingSources = false;
    bool mSourcesStale = false;
    QMap<QString, EditItemTypeParams*> mTypeParams;
    EditActions* mCurrentActions = nullptr;
    bool mItemReoperate = true;
    bool mForgetToolOnUnselect = true;
    QPointer<TrigerGraphicScene> mAttachedScene;
    std::function<QRectF(QPointF)> mQuickMarkRectProvider;
    EditAltDragCopy* mAltDrag = nullptr;
    QPointer<ActionsBar> mActionsBar;
    QPointer<BtnEditItemGroup> mToolGroup;
    QPointer<QAbstractButton> mUndoButton;
};

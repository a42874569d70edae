#pragma once

#include <QGraphicsItem>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QVariant>

#include <functional>

class EditItem;
class EditItemTypeParams;
class QGraphicsView;
class QIODevice;
class TrigerEditItemUnredo;
class TrigerGraphicScene;
struct EditItemMeta;

// The edit manager of one annotation canvas: an invisible graphics item below which every
// annotation hangs, the owner of the canvas's undo stack and of the kinds' shared parameters,
// and the reader and writer of the mark-edit stream. Created by the canvas owner; GUI thread.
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
    QString canvasTypeName() const;
    double viewScale() const;
    TrigerEditItemUnredo* unredo() const { return mUnredo; }

    // The current tool; null outside edit mode.
    EditItemMeta* currentEditMeta() const { return mCurrentMeta; }
    bool isEditMode() const { return mCurrentMeta != nullptr; }
    QString currentEditTypeName() const;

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
    bool saveToFile(const QString& path);
    // A missing file leaves the canvas as it is and answers true.
    bool loadFromFile(const QString& path);

    // Maps the older integer kind of saved maps to a kind name; empty for unknown values.
    static QString editTypeNameOfLegacy(int editType);

signals:
    void sigEditLimitRectAboutToChange();
    void sigEditLimitRectChange();
    void sigEditModeEnable(bool enable);
    void sigActionBarChange();

protected:
    // The current tool's record; set by tool selection.
    void setCurrentEditMeta(EditItemMeta* meta) { mCurrentMeta = meta; }

private:
    QRectF mEditLimitRect;
    QRectF mContentLimitRect;
    QPainterPath mMouseRegion;
    QGraphicsView* mView = nullptr;
    TrigerEditItemUnredo* mUnredo = nullptr;
    QString mLastCreatedItemId;
    EditItemMeta* mCurrentMeta = nullptr;
    int mCanvasType = UnKnown;
    bool mDestroying = false;
    QMap<QString, EditItemTypeParams*> mTypeParams;
};

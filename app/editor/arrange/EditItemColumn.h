#pragma once

#include "editor/arrange/SlideAnimations.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>

class ColumnHandle;
class EditItemIconLabel;
class QVBoxLayout;

// One tool group of the tool-bar dialog: a grip on top and the group's tools below. Tools
// dragged over it preview where they would land; a drop is reported and the dialog decides.
class EditItemColumn : public QFrame
{
    Q_OBJECT
public:
    EditItemColumn(QWidget* parent, double pixelRatio);
    ~EditItemColumn() override;

    void addEditItemIcon(QWidget* icon);
    void insertEditItemIcon(QWidget* icon, int index);
    void removeEditItemIcon(QWidget* icon);
    bool hasEditItem(const QString& name) const;
    QList<QWidget*> editItemIcons() const { return mIcons; }
    QStringList editItemNames() const;
    int dropIndex() const { return mDropIndex; }
    bool hasDropPreview() const { return mDropPlaceholder != nullptr; }
    int columnIndex() const { return mColumnIndex; }
    void setColumnIndex(int index) { mColumnIndex = index; }
    QWidget* iconsContainer() const { return mIconsContainer; }
    ColumnHandle* handle() const { return mHandle; }
    // The insert position for a pointer at `y` in the icons container.
    int dropIndexAt(int y) const;

signals:
    void sigEditItemDropped(EditItemColumn* column, QString editItemName, int insertIndex);
    void sigColumnDragStarted(EditItemColumn* column);
    void sigColumnDragging(EditItemColumn* column, QPoint globalPos);
    void sigColumnDragFinished(EditItemColumn* column);
    void sigIconsContainerHeightChanged();

public slots:
    void onHandleDragStarted();
    void onHandleDragging(QPoint globalPos);
    void onHandleDragFinished();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void insertAt(QWidget* icon, int index, const char* where);
    void detachDraggedIcon(EditItemIconLabel* icon);
    void clearDraggedIcon(EditItemIconLabel* icon);
    void updateDropPreview(int index, int slot);
    void animateIconTo(QWidget* icon, const QPoint& target);
    void restoreIconLayout();
    void endPreview();

    int mColumnIndex = -1;
    double mPixelRatio = 1.0;
    QVBoxLayout* mOuterLayout = nullptr;
    QWidget* mHandleContainer = nullptr;
    QWidget* mIconsContainer = nullptr;
    QVBoxLayout* mIconsLayout = nullptr;
    ColumnHandle* mHandle = nullptr;
    QList<QWidget*> mIcons;
    QWidget* mDropPlaceholder = nullptr;
    int mDropIndex = -1;
    SlideAnimations mIconSlides{this, 120};
    QWidget* mDraggedIcon = nullptr;
};

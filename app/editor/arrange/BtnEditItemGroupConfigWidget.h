#pragma once

#include "editor/arrange/SlideAnimations.h"

#include <QFrame>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>

class EditItemColumn;
class EditItemIconLabel;
class JuxIconLabel;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// "Edit Annotation Toolbar Configuration": the annotation tools in columns (one column is one
// button of the tool bar, its first tool the one the button shows) and a recycle area of hidden
// tools. Tools and columns are dragged around; every completed move is stored at once in
// "Mark.EditItemOrder" and announced, so the tool bars rebuild. One dialog at a time; it stays on
// top and deletes itself when closed.
class BtnEditItemGroupConfigWidget : public QFrame
{
    Q_OBJECT
public:
    static constexpr const char* kSingleColumnTipKey = "EditItemGroup.SingleColumnTip.DontAsk";

    BtnEditItemGroupConfigWidget(QWidget* parent, bool recordMode);
    ~BtnEditItemGroupConfigWidget() override;

    // Raises the open dialog or opens one; while it is open the screenshot windows let the mouse
    // through. `centreOver` (may be null) is the window to centre it on.
    static BtnEditItemGroupConfigWidget* open(bool recordMode, QWidget* centreOver);
    static BtnEditItemGroupConfigWidget* current();

    const QList<EditItemColumn*>& columns() const { return mColumns; }
    QStringList recycleNames() const;
    QWidget* recycleColumn() const { return mRecycleColumn; }
    QWidget* newColumn() const { return mNewColumn; }
    double pixelRatio() const { return mPixelRatio; }
    // While a column is dragged: the gap where it will land, and that place in the column order.
    QWidget* columnPlaceholder() const { return mColumnPlaceholder; }
    int columnDragTarget() const { return mDragTargetIndex; }

    void moveEditItemToColumn(EditItemColumn* column, const QString& name, int insertIndex);
    void moveEditItemToRecycle(const QString& name);
    void moveEditItemToNewColumn(const QString& name);
    void moveColumn(int from, int to);
    void onRestoreDefaults();

signals:
    void sigConfigChanged();

public slots:
    void onIconDragStarted(EditItemIconLabel* icon);
    void onIconDragFinished(EditItemIconLabel* icon);
    void onRecycleIconDragStarted(EditItemIconLabel* icon);
    void onColumnDragStarted(EditItemColumn* column);
    void onColumnDragging(EditItemColumn* column, QPoint globalPos);
    void onColumnDragFinished(EditItemColumn* column);
    void adjustDialogSize();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupUi();
    void loadConfig();
    void saveConfig();
    void createColumn(const QJsonObject& group, int index, EditItemIconLabel* reuse, QSet<QString>* placed);
    EditItemIconLabel* createEditItemIcon(const QString& name);
    EditItemIconLabel* iconFor(const QString& name);
    EditItemColumn* findColumnOf(const QString& name) const;
    void addIconToRecycle(EditItemIconLabel* icon);
    void removeIconFromRecycle(EditItemIconLabel* icon);
    void updateRecycleMinimumWidth();
    void updateIconBlockedState(EditItemIconLabel* icon);
    void updateAllIconsBlockedState();
    void removeEmptyColumns();
    void clearIconDrag();
    int columnIndexAt(const QPoint& globalPos) const;
    void updateColumnDropPreview(const QPoint& globalPos);
    void relayoutColumns();

    QWidget* mColumnsContainer = nullptr;
    QHBoxLayout* mColumnsLayout = nullptr;
    QWidget* mNewColumn = nullptr;
    QWidget* mRecycleColumn = nullptr;
    QWidget* mRecycleIconsWidget = nullptr;
    QHBoxLayout* mRecycleIconsLayout = nullptr;
    QLabel* mRecycleHintLabel = nullptr;
    QList<EditItemIconLabel*> mRecycleIcons;
    QList<EditItemColumn*> mColumns;
    bool mRecordMode = false;
    double mPixelRatio = 1.0;
    QSet<QString> mBlockedNames;
    EditItemColumn* mDraggedColumn = nullptr;
    int mDragStartIndex = -1;
    int mDragTargetIndex = -1;
    QLabel* mDragSnapshot = nullptr;
    QWidget* mColumnPlaceholder = nullptr;
    SlideAnimations mColumnSlides{this, 150};
    QPoint mGrabOffset;
    QPointer<EditItemIconLabel> mDraggedIcon;
    QPointer<EditItemColumn> mDragOriginColumn;
    int mDragOriginIndex = -1;
    bool mDragFromRecycle = false;
};

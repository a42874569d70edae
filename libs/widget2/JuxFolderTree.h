#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/FolderTreeGeometry.h"
#include "widget2/FolderTreeModel.h"
#include "widget2/FolderTreeRows.h"
#include "widget2/JuxFolderRecord.h"

#include <QHash>
#include <QSet>

class QVariantAnimation;

namespace JuxWidget2 {

class JuxFolderDragPreview;
class JuxFolderTreeSectionLabel;
class ScrollBar;
class SingleRowInput;

namespace Internal {
class FolderTreePainter;
class FolderTreeEditController;
class FolderTreeInput;
} // namespace Internal

// A themed, user-editable hierarchy of folders (records the embedding code hands in, not
// file-system folders): select, search with highlighted matches, expand and collapse, create,
// rename inline, delete, and reorder or nest by dragging inside the widget. The programmatic
// operations return bool, log each refusal as one warning line and emit no add, remove, rename or
// move signal: those report user actions only, so that the embedding code can persist them.
class JUXWIDGET2_EXPORT JuxFolderTree : public BaseWidget
{
    Q_OBJECT
public:
    using Folder = JuxFolderRecord;
    enum ScrollMode
    {
        InternalScroll = 0,
        ExternalScroll = 1,
    };

    explicit JuxFolderTree(QWidget* parent = nullptr);
    ~JuxFolderTree() override;

    bool addFolder(const Folder& folder, const QString& beforeId = QString());
    // Replaces the whole table; the list is checked as a whole first (ids, names, parents,
    // cycles) and a refused list leaves the tree unchanged.
    bool setFolders(const QVector<Folder>& folders);
    // Removes the folder and its whole subtree.
    bool removeFolder(const QString& id);
    bool renameFolder(const QString& id, const QString& name);
    bool moveFolder(const QString& id, const QString& newParentId, const QString& beforeId = QString());
    void clear();

    bool containsFolder(const QString& id) const { return mModel.contains(id); }
    Folder folder(const QString& id) const { return mModel.folder(id); }
    QStringList childIds(const QString& parentId) const { return mModel.childIds(parentId); }
    int folderCount() const { return mModel.size(); }
    void setFolderCount(const QString& id, int count);
    void setFolderEnabled(const QString& id, bool enabled);
    bool setFolderExpanded(const QString& id, bool expanded);
    bool isFolderExpanded(const QString& id) const;
    bool setSelectedFolder(const QString& id);
    QString selectedFolderId() const { return mSelectedId; }

    void setSearchText(const QString& text);
    QString searchText() const { return mSearchText; }
    void clearSearch();

    void setHierarchyChangesAllowed(bool allowed);
    bool hierarchyChangesAllowed() const { return mHierarchyChangesAllowed; }

    // User commands (keys, the section label's add button, the embedding code's own buttons).
    void triggerAddFolder();
    void triggerRemoveSelectedFolder();
    bool beginRenameSelectedFolder();

    void setScrollMode(ScrollMode mode);
    ScrollMode scrollMode() const { return mScrollMode; }
    void setGroupLabelVisible(bool visible);
    bool isGroupLabelVisible() const { return mLabelVisible; }
    void setGroupExpanded(bool expanded);
    bool isGroupExpanded() const;
    void setGroupLabelText(const QString& text);
    QString groupLabelText() const;

    QSize sizeHint() const override;

    // For tests and the embedding code's own hit testing.
    int visibleRowCountForTest() const { return mRows.count(); }
    QString rowIdForTest(int row) const
    {
        return row >= 0 && row < mRows.count() ? mRows.at(row).id : QString();
    }
    QRect rowRectForTest(const QString& id) const;
    QRectF deleteTargetRectForTest() const { return deleteTargetRect(); }
    ScrollBar* scrollBarForTest() const { return mScrollBar; }
    JuxFolderTreeSectionLabel* sectionLabelForTest() const { return mLabel; }
    SingleRowInput* editorForTest() const { return mEditor; }
    QString editingIdForTest() const { return mEditingId; }
    JuxFolderDragPreview* dragPreviewForTest() const { return mPreview; }
    bool isFocusRingShownForTest() const { return mFocusVisible && hasFocus(); }
    bool isDraggingForTest() const { return mDragging; }

signals:
    // "" when the selection is cleared.
    void sigFolderSelected(QString folderId);
    void sigFolderExpanded(QString folderId);
    void sigFolderCollapsed(QString folderId);
    // A folder created by the user whose name edit was accepted.
    void sigFolderAdded(QString folderId);
    // The user deleted the folder together with all its descendants: the signal names only the
    // top folder, so a receiver that keeps data per folder must drop the data of the whole
    // subtree it knew under that id (the tree no longer knows the descendants' ids).
    void sigFolderRemoved(QString folderId);
    void sigFolderRenamed(QString folderId);
    void sigFolderMoved(QString folderId, QString newParentId);
    void sigFolderMovedDetailed(QString folderId, QString newParentId, QString beforeId);
    void sigGroupExpandedChanged(bool expanded);
    void sigEnsureRowVisible(QRect rowRect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void onPixelRatioChanged() override;

private:
    friend class Internal::FolderTreePainter;
    friend class Internal::FolderTreeEditController;
    friend class Internal::FolderTreeInput;
    using DropPosition = Internal::FolderDropPosition;

    bool isSearching() const { return !mSearchText.isEmpty(); }
    Internal::FolderTreeGeometry geometryNow() const;
    void rebuildRows();
    double rowHeight() const { return 32.0 * PixelRatio(); }
    QRectF rowRect(int row) const { return geometryNow().rowRect(row); }
    QRectF selectionRect(int row) const;
    int rowAt(const QPoint& pos) const { return geometryNow().rowAt(pos); }
    bool rowsVisible() const;
    bool isDisclosureHit(int row, const QPoint& pos) const;
    void ensureRowVisible(const QString& id);
    void updateScrollBar();
    void updateSizePolicy();
    int groupLabelHeight() const;
    void finishExpandAnimation();
    void startExpandAnimation(const QString& id, bool expand);
    void setRowsProgress(double progress);
    void setGroupProgress(double progress);
    void onGroupAnimationFinished();
    void releaseHeightLimits();
    void fixHeight(int h);

    void setHoveredFolder(const QString& id);
    void restartSelectionFade();
    void dropFadedSelection();

    QRectF deleteTargetRect() const;
    void resetDrag();

    Internal::FolderTreeModel mModel;
    Internal::FolderTreeRows mRows;
    QString mSelectedId;
    bool mHierarchyChangesAllowed = true;
    QString mSearchText;
    QSet<QString> mSearchVisibleIds;
    QSet<QString> mSearchCollapsedIds;
    QHash<QString, bool> mSavedExpandedStates;
    QString mSavedSelectedId;
    int mSavedScrollValue = 0;

    ScrollMode mScrollMode = InternalScroll;
    ScrollBar* mScrollBar;
    JuxFolderTreeSectionLabel* mLabel;
    bool mLabelVisible = false;
    QString mAnimatingFolderId;
    double mRowsProgress = 1.0;
    int mAnimStartRow = 0;
    int mAnimRowCount = 0;
    QVariantAnimation* mExpandAnimation;
    double mGroupProgress = 1.0;
    int mSavedExpandedHeight = 0;
    QVariantAnimation* mGroupAnimation;

    QString mHoveredId;
    QString mFadingHoverId;
    double mHoverProgress = 1.0;
    double mHoverInStart = 0.0;
    double mFadeOutStart = 0.0;
    QVariantAnimation* mHoverAnimation;
    QString mPreviousSelectedId;
    double mSelectionProgress = 1.0;
    QVariantAnimation* mSelectionAnimation;
    SingleRowInput* mEditor;
    Internal::FolderTreeEditController* mEdit;
    QString mEditingId;
    bool mFocusVisible = false;

    QString mPressedId;
    QPoint mPressPos;
    bool mDragging = false;
    QString mDropTargetId;
    DropPosition mDropPosition = DropPosition::None;
    JuxFolderDragPreview* mPreview;
};

} // namespace JuxWidget2

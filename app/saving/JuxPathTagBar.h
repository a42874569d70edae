#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class JuxIconButton;
class JuxPathTag;
class QTimer;

// The saved folders of the save window as a wrapping row of tags with an add button at the end:
// close and edit buttons float over the hovered tag's corner, a context menu edits or deletes,
// and tags are reordered by dragging. Tags whose folder is the current save folder are marked.
class JuxPathTagBar : public QWidget
{
    Q_OBJECT
public:
    explicit JuxPathTagBar(QWidget* parent = nullptr);
    ~JuxPathTagBar() override;

    void addTag(const QString& name, const QString& path);
    void removeTag(JuxPathTag* tag);
    void setCurrentPath(const QString& path);
    QString currentPath() const { return mCurrentPath; }
    JuxPathTag* findTagByName(const QString& name) const;
    JuxPathTag* findTagByPath(const QString& path) const;
    QList<JuxPathTag*> tags() const { return mTags; }
    JuxIconButton* addButton() const { return mAddButton; }
    JuxIconButton* closeButton(JuxPathTag* tag) const { return mCloseButtons.value(tag); }
    JuxIconButton* editButton(JuxPathTag* tag) const { return mEditButtons.value(tag); }
    bool isDragging() const { return mDragging; }
    int dropIndex() const { return mDropIndex; }
    // The "Edit" / "Delete" menu of a tag at a global position.
    void runContextMenu(JuxPathTag* tag, const QPoint& globalPos);
    // The tag flows' prompts: "OK" (1) in the main colour, with "Cancel" (0) when asked.
    static int askBox(QWidget* parent, const QString& title, const QString& text, bool withCancel);

signals:
    void pathTagClicked(QString path);
    void pathTagClosed(JuxPathTag* tag);
    void sigAddButtonClicked(QString currentPath);
    void nameConflictRetry(QString path);
    void sigEditButtonClicked(JuxPathTag* tag);
    // The order changed by a drag: the stored order must follow, or it is lost when the window
    // closes before any other change.
    void tagsReordered();

public slots:
    void onPathTagClicked(const QString& path);
    void onPathTagClosed(JuxPathTag* tag);
    void onAddButtonClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void markCurrentTags();
    void relayout();
    void placeHoverButtons(JuxPathTag* tag);
    void onTagHoverChanged(JuxPathTag* tag, bool hovered);
    void hideButtonsOf(JuxPathTag* tag);
    void checkHoverLater(JuxPathTag* tag);
    QTimer* hideTimer(JuxPathTag* tag);
    void startDrag(JuxPathTag* tag, const QPoint& posInTag);
    void moveDrag(const QPoint& pointerInBar);
    void finishDrag();
    void endDragState();
    int dropIndexAt(const QPoint& pointerInBar) const;
    QWidget* buttonParent() const;

    QList<JuxPathTag*> mTags;
    JuxIconButton* mAddButton = nullptr;
    QHash<JuxPathTag*, JuxIconButton*> mCloseButtons;
    QHash<JuxPathTag*, JuxIconButton*> mEditButtons;
    QHash<JuxPathTag*, QTimer*> mHideTimers;
    JuxPathTag* mHoveredTag = nullptr;
    QString mCurrentPath;
    bool mPressed = false;
    bool mDragging = false;
    JuxPathTag* mPressedTag = nullptr;
    QPoint mGrabOffset;
    QPoint mPressGlobal;
    int mFromIndex = -1;
    int mDropIndex = -1;
    QRect mPlaceholder;
    double mScale = 1.0;
};

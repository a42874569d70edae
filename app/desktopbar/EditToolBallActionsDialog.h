#pragma once

#include "desktopbar/DesktopBarAction.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class ToolBallActionItemWidget;

// Lets the user decide for every button of the desktop bar whether it is always shown, listed
// in the "More Tools" panel or hidden, and in which order. Confirm rewrites the caller's
// catalogue and key lists in place; "Restore Defaults" asks the owner (or, with none listening,
// goes back to the values the dialog was opened with). A drag under way ends with the dialog.
class EditToolBallActionsDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int dialogWidth READ dialogWidth WRITE setDialogWidth)
public:
    // Null pointers are allowed: a null catalogue shows no rows and Confirm changes nothing; a
    // null list reads as empty and is not written.
    EditToolBallActionsDialog(QList<DesktopBarAction>* actions, QString* alwaysShowKeys,
                              QString* morePanelKeys, QString* alwaysHideKeys, QWidget* parent = nullptr);
    ~EditToolBallActionsDialog() override;

    int exec() override;
    void done(int result) override;

    int dialogWidth() const { return mDialogWidth; }
    void setDialogWidth(int width) { mDialogWidth = width; }
    // The rows in their current order.
    const QList<ToolBallActionItemWidget*>& rows() const { return mRows; }
    // The floating picture and the placeholder of a drag under way (null otherwise).
    QWidget* dragImage() const;
    QWidget* dragPlaceholder() const { return mPlaceholder; }

signals:
    // The receiver rewrites the pointed-to catalogue and key lists with their defaults before
    // it returns; the dialog then shows them.
    void sigRestoreDefaultsRequested();

public slots:
    void onItemDragStarted(ToolBallActionItemWidget* widget);
    void onItemDragging(ToolBallActionItemWidget* widget, QPoint globalPos);
    void onItemDragFinished(ToolBallActionItemWidget* widget);
    void onVisibilityModeChanged(ToolBallActionItemWidget* widget, int mode);
    void onRestoreDefaults();
    void onApplyChanges();

private:
    void buildWidgets();
    void fillRows();
    void clearRows();
    // Empties rowsLayout and adds the rows again in order, the placeholder at placeholderIndex
    // among the rows other than the dragged one.
    void relayoutRows(bool withPlaceholder);
    void cancelDrag();
    int scaled(double value) const { return int(mPixelRatio * value); }

    QList<DesktopBarAction>* mActions = nullptr;
    QList<DesktopBarAction> mInitialActions;
    QString* mAlwaysShowKeys = nullptr;
    QString* mMorePanelKeys = nullptr;
    QString* mAlwaysHideKeys = nullptr;
    QString mInitialAlwaysShowKeys;
    QString mInitialMorePanelKeys;
    QString mInitialAlwaysHideKeys;
    double mPixelRatio = 1.0;
    QVBoxLayout* mRootLayout = nullptr;
    QWidget* mRowsContainer = nullptr;
    QVBoxLayout* mRowsLayout = nullptr;
    QWidget* mButtonsContainer = nullptr;
    QPushButton* mRestoreButton = nullptr;
    QPushButton* mConfirmButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QLabel* mTipsLabel = nullptr;
    QList<ToolBallActionItemWidget*> mRows;
    ToolBallActionItemWidget* mDraggedRow = nullptr;
    int mDragIndex = -1;
    QWidget* mPlaceholder = nullptr;
    int mPlaceholderIndex = -1;
    QLabel* mDragImage = nullptr;
    QPoint mGrabOffset;
    bool mSuppressModeReaction = false;
    int mDialogWidth = 420;
};

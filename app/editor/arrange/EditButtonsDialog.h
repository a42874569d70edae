#pragma once

#include "editor/arrange/ActionItemWidget.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
struct BtnActionInfo;

// "Edit Feature Area Configuration": for every feature button of a bar, where it stands (on the
// bar, in the "More" menu, hidden) and in which order. Rows are dragged by their handles; a row
// whose mode changes moves to the end of its group. Confirm writes order and area through the
// descriptors (bits above 15 are kept) and saves the configuration file; Restore Defaults
// resets the descriptors' settings at once. Modal; the caller owns it.
class EditButtonsDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int dialogWidth READ dialogWidth WRITE setDialogWidth)
public:
    EditButtonsDialog(QList<BtnActionInfo*>* actionList, QWidget* parent);
    ~EditButtonsDialog() override;

    int exec() override;
    // Takes its width and the height its rows and tip need there, centred on the pointer's screen.
    void fitToScreen();
    int dialogWidth() const { return mDialogWidth; }
    void setDialogWidth(int width) { mDialogWidth = width; }
    const QList<ActionItemWidget*>& rows() const { return mRows; }

    // The descriptors in display order: by area (unknown areas with the bar), then by order.
    static QList<BtnActionInfo*> displayOrder(const QList<BtnActionInfo*>& infos);
    // Where row i goes after its mode became modes[i]: behind the last other row of its group,
    // or of the nearest group above it.
    static int targetForMode(const QList<int>& modes, int i);
    // The mode of a row dropped at `target` (modes in the new order) from its neighbours.
    static int modeFromNeighbours(const QList<int>& modes, int target);
    // The flags Confirm writes: per group the running order, the group's area, higher bits kept.
    static QList<int> appliedFlags(const QList<int>& oldFlags, const QList<int>& modes);

public slots:
    void onItemDragStarted(ActionItemWidget* widget);
    void onItemDragging(ActionItemWidget* widget, QPoint globalPos);
    void onItemDragFinished(ActionItemWidget* widget);
    void onVisibilityModeChanged(ActionItemWidget* widget, ActionItemWidget::VisibilityMode mode);
    void onRestoreDefaults();
    void onApplyChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void queueWidenToRows();
    void refreshStyleSheet();
    void loadActionItems();
    void relayoutRows();
    void placeRowForMode(ActionItemWidget* widget);
    void updatePlaceholder(const QPoint& globalPos);
    void rebuildWithPlaceholder();
    void applyChanges();
    QList<int> currentModes() const;

    QList<BtnActionInfo*>* mActionList = nullptr;
    double mPixelRatio = 1.0;
    int mDialogWidth = 450;
    QVBoxLayout* mMainLayout = nullptr;
    QWidget* mRowsContainer = nullptr;
    QScrollArea* mRowsScroll = nullptr;
    bool mRefitQueued = false;
    // Height kept free for the window manager's frame on a low screen.
    static constexpr int kFrameAllowance = 48;
    QVBoxLayout* mRowsLayout = nullptr;
    QWidget* mButtonsContainer = nullptr;
    QPushButton* mRestoreButton = nullptr;
    QPushButton* mConfirmButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QLabel* mTipsLabel = nullptr;
    QList<ActionItemWidget*> mRows;
    ActionItemWidget* mDraggedRow = nullptr;
    int mDragFromIndex = -1;
    QWidget* mPlaceholder = nullptr;
    int mPlaceholderIndex = -1;
    QLabel* mDragLabel = nullptr;
    QPoint mDragHotSpot;
    bool mSuppressModeSignal = false;
};

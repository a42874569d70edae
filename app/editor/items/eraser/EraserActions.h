#pragma once

#include "editor/BrushCursor.h"
#include "editor/EditActions.h"

#include <QCursor>
#include <QPointer>

#include <functional>

class BtnRadioGroup;
class QPushButton;
namespace EditCtrl {
class PenSizeCtrl;
} // namespace EditCtrl

// The eraser tool's options: free-hand or rectangle, the brush width, and "Clear All", which
// after a confirmation deletes every annotation of the canvas for good.
class EraserActions : public EditActions
{
    Q_OBJECT
public:
    static const char* const kConfirmKey; // "Eraser.ConfirmClearAllMark"

    // Asks whether to clear; sets *notAskAgain when the user ticked "Don't ask again".
    using ConfirmFunc = std::function<bool(QObject* actions, bool* notAskAgain)>;

    explicit EraserActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mBrush.cursor(); }
    const BrushCursor& brushCursor() const { return mBrush; }
    void setActionsBar(ActionsBar* bar, int layer) override;

    // The size control only applies to the free-hand eraser.
    bool isSizeEnabled() const;
    void updateCursor();

    BtnRadioGroup* pathModeGroup() const;
    EditCtrl::PenSizeCtrl* penSizeCtrl() const;
    QPushButton* clearAllButton() const;

    // Replaces the confirmation dialog; an empty function brings the dialog back.
    static void setConfirmFunc(ConfirmFunc confirm);

    static EditActions* create(QObject* parent);

signals:
    void sigClearAllMark();

public slots:
    void onPathModeSelected(int mode);
    void onPenWidthChanged(double width);
    void onClearAllClicked();

private:
    static ConfirmFunc& confirmFunc();
    bool confirmWithDialog(bool* notAskAgain);
    void updateSizeEnabled();

    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QPointer<BtnRadioGroup> mPathMode;
    QPointer<QPushButton> mClearAll;
    BrushCursor mBrush;
};

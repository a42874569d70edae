#pragma once

#include "screenshot/ShotEditHook.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRect>

class ActionsBar;
class BtnActionGroup;
class ScreenShotView;
class TrigerGraphicEditManage;
class TrigerGraphicsProxyWidget;
struct BtnActionInfo;

// Binds the annotation editor to the screenshot overlay: it owns the view's edit manager and the
// tool bar beside the selection (annotation tools, "Undo", the finish buttons), keeps the edit
// area on the selection, turns edit mode into the overlay's editing status and carries the
// annotations into and out of the screenshot history. Created by the Edit action; a child of
// the view.
class ScreenShotEdit : public QObject, public ShotEditHook
{
    Q_OBJECT
public:
    static constexpr qreal kActionBarZ = 262144;
    // The bar's reasons to hide: the user's, the shadow preview, no finished selection yet.
    static const char* const kHideByUser;
    static const char* const kPreviewShadowBoard;
    static const char* const kSelectedSect;

    explicit ScreenShotEdit(ScreenShotView* view);
    ~ScreenShotEdit() override;

    TrigerGraphicEditManage* editManager() const;
    ActionsBar* actionBar() const;
    BtnActionGroup* buttonGroup() const;

    bool isEditMode() const override;
    void setMarkBarVisible(bool visible) override;
    bool isMarkBarVisible() const override;
    void clearAllMark() override;
    void setMarkItemReoperateEnable(bool enable) override;
    bool isMarkItemReoperateEnable() const override;
    void switchMarkEditTypeTo(const QString& editType) override;
    bool applyColorToCurrentTool(const QColor& color) override;
    bool hasMarks() const override;
    TrigerEditItemUnredo* undoHistory() const override;
    QByteArray saveToHistory() override;
    bool loadFromHistory(const QByteArray& mark) override;
    bool isCursorOverActionBar() const override;
    QRect actionBarRect() const override;
    FloatPanel* moreButtonsPanel() const override;
    void commitAutoMosaic() override;

    // The edit area follows the selection; a shaped selection clips the annotations.
    void updateEditLimitRect();
    // Places the bar beside the selection and shows its finish part once the selection is set.
    void refreshActionBar();

private:
    void initEditItem();
    void initActionBar();
    void onEditModeEnable(bool enable);
    void onFinishButton(int action);
    void addWatermarkOnFirstShow();

    QPointer<ScreenShotView> mView;
    QPointer<TrigerGraphicEditManage> mEditManager;
    QPointer<ActionsBar> mActionBar;
    QPointer<TrigerGraphicsProxyWidget> mActionBarProxy;
    QPointer<BtnActionGroup> mButtonGroup;
    QList<BtnActionInfo*> mButtonInfos;
    bool mFirstShow = true;
};

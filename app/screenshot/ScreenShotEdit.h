#pragma once

#include "screenshot/ShotEditHook.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRect>

class ScreenShotView;
class TrigerGraphicEditManage;

// Binds the annotation editor to the screenshot overlay: it owns the view's edit manager,
// keeps its edit area on the selection, turns edit mode into the overlay's editing status and
// carries the annotations into and out of the screenshot history. Created by the Edit action;
// a child of the view.
class ScreenShotEdit : public QObject, public ShotEditHook
{
    Q_OBJECT
public:
    explicit ScreenShotEdit(ScreenShotView* view);
    ~ScreenShotEdit() override;

    TrigerGraphicEditManage* editManager() const;

    bool isEditMode() const override;
    void setMarkBarVisible(bool visible) override;
    bool isMarkBarVisible() const override { return mMarkBarVisible; }
    void clearAllMark() override;
    void setMarkItemReoperateEnable(bool enable) override;
    bool isMarkItemReoperateEnable() const override;
    void switchMarkEditTypeTo(const QString& editType) override;
    bool applyColorToCurrentTool(const QColor& color) override;
    QByteArray saveToHistory() override;
    bool loadFromHistory(const QByteArray& mark) override;

    // The edit area follows the selection; a shaped selection clips the annotations.
    void updateEditLimitRect();

private:
    void initEditItem();
    void onEditModeEnable(bool enable);

    QPointer<ScreenShotView> mView;
    QPointer<TrigerGraphicEditManage> mEditManager;
    bool mMarkBarVisible = true;
};

#pragma once

#include "editor/BrushCursor.h"
#include "editor/EditActions.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "widget/JuxComboBox.h"

#include <QPointer>

// The highlighter tool's options: stroke or rectangle, width, blend mode and colour.
class MarkerActions : public EditActions
{
    Q_OBJECT
public:
    explicit MarkerActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mBrush.cursor(); }
    void setActionsBar(ActionsBar* bar, int layer) override;

    EditCtrl::PenSizeCtrl* penSizeCtrl() const { return mPenSize; }
    BtnRadioGroup* pathModeGroup() const { return mPathMode; }
    JuxComboBox* blendModeBox() const { return mBlendMode; }
    const BrushCursor& brushCursor() const { return mBrush; }

    static EditActions* create(QObject* parent);

public slots:
    void onPathModeSelected(int mode);
    void onPenWidthChanged(double width);
    void onBlendModeChanged(int mode);
    void onColorChanged(const QColor& color);

private:
    void updateCursor();

    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QPointer<BtnRadioGroup> mPathMode;
    QPointer<JuxComboBox> mBlendMode;
    BrushCursor mBrush;
};

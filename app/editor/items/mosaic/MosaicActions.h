#pragma once

#include "editor/BrushCursor.h"
#include "editor/EditActions.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSlider.h"

#include <QPointer>

class QWheelEvent;

// The mosaic tool's options: stroke or rectangle, stroke width, mode and the mode's strength.
class MosaicActions : public EditActions
{
    Q_OBJECT
public:
    explicit MosaicActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mBrush.cursor(); }
    void setActionsBar(ActionsBar* bar, int layer) override;

    JuxComboBox* createModeCombo(ActionsBar* bar, int layer);
    void refreshStrengthSlider();
    void refreshCursor();

    int mode() const { return mMode; }
    EditCtrl::PenSizeCtrl* penSizeCtrl() const { return mPenSize; }
    JuxSlider* strengthSlider() const { return mStrength; }
    BtnRadioGroup* pathModeGroup() const { return mPathMode; }
    JuxComboBox* modeBox() const { return mModeBox; }
    const BrushCursor& brushCursor() const { return mBrush; }

    static EditActions* create(QObject* parent);

public slots:
    void onPathModeSelected(int mode);
    void onPenWidthChanged(double width);
    void onModeChanged(int index);
    void onStrengthChanged(double value);
    void onBarWheel(QWheelEvent* event);

private:
    int mMode = 0;
    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QPointer<JuxSlider> mStrength;
    QPointer<BtnRadioGroup> mPathMode;
    QPointer<JuxComboBox> mModeBox;
    BrushCursor mBrush;
};

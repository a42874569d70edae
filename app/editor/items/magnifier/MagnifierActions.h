#pragma once

#include "editor/EditActions.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QLinkTypeComboBox.h"

#include <QCursor>
#include <QPointer>


// The magnifier tool's options: shape, pen width, link, magnification, erase mark, smoothing,
// shadow and colour.
class MagnifierActions : public EditActions
{
    Q_OBJECT
public:
    explicit MagnifierActions(QObject* parent);

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    void setActionsBar(ActionsBar* bar, int layer) override;
    void setShapeGroup(ActionsBar* bar, int layer);

    EditCtrl::PenSizeCtrl* penSizeCtrl() const { return mPenSize; }
    BtnRadioGroup* shapeGroup() const { return mShapeGroup; }
    EditCtrl::CheckBox* antiAliasBox() const { return mAntiAlias; }
    QLinkTypeComboBox* linkTypeBox() const { return mLinkType; }
    EditCtrl::MagnificationSizeCtrl* magnificationCtrl() const { return mMagnification; }
    EditCtrl::CheckBox* eraseMarkBox() const { return mEraseMark; }
    EditCtrl::CheckBox* shadowBox() const { return mShadow; }

    static EditActions* create(QObject* parent);

signals:
    void sigHideMagnifierChildren();
    void sigShowMagnifierChildren();

public slots:
    void onShapeSelected(int mode);
    void onRoundRadiusChanged(double radius);
    void onPenWidthChanged(double width);
    void onLinkTypeChanged(int linkType);
    void onMagnificationChanged(double value);
    void onEraseMarkClicked(bool checked);
    void onAntiAliasClicked(bool checked);
    void onShadowClicked(bool checked);
    void onColorChanged(const QColor& color);

private:
    template <class T> void change(const char* param, const T& current, T value);

    QPointer<EditCtrl::PenSizeCtrl> mPenSize;
    QPointer<BtnRadioGroup> mShapeGroup;
    QPointer<EditCtrl::CheckBox> mAntiAlias;
    QPointer<QLinkTypeComboBox> mLinkType;
    QPointer<EditCtrl::MagnificationSizeCtrl> mMagnification;
    QPointer<EditCtrl::CheckBox> mEraseMark;
    QPointer<EditCtrl::CheckBox> mShadow;
    QCursor mCursor;
};

#pragma once

#include "editor/EditActions.h"

#include "editor/items/watermark/FloatPanelWatermarkStyle.h"
#include "editor/items/watermark/WatermarkLineEdit.h"
#include "widget/IconLabelWithFloatPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontComboBox>
#include <QPointer>

class TrigerGraphicEditManage;

// The watermark tool's option set. It edits the watermark settings and after every change
// pushes them into the canvas's one watermark: made when a text is set, removed (undoably) when
// the text is cleared.
class WatermarkActions : public EditActions
{
    Q_OBJECT
public:
    explicit WatermarkActions(QObject* parent);

    void refreshWidgets() override;
    bool setColor(const QColor& color) override;
    void setActionsBar(ActionsBar* bar, int layer) override;

    void applyToItem();
    static QComboBox* createPositionCombo(ActionsBar* bar, int layer);

    WatermarkLineEdit* lineEdit() const { return mLineEdit; }
    QComboBox* positionCombo() const { return mPosition; }
    FloatPanelWatermarkStyle* stylePanel() const { return mPanel; }
    QAbstractButton* outlineButton() const { return mOutline; }
    QFontComboBox* fontCombo() const { return mFont; }

    static EditActions* create(QObject* parent);

public slots:
    void onTextChanged(const QString& text);
    void onPositionChanged(int position);
    void onOpacityChanged(double value);
    void onSizeChanged(double value);
    void onGapChanged(double value);
    void onColorChanged(const QColor& color);
    void onOutlineClicked(bool on);
    void onFamilyChanged(const QString& family);

private:
    TrigerGraphicEditManage* manage() const;

    QPointer<QFontComboBox> mFont;
    QPointer<QComboBox> mPosition;
    QPointer<WatermarkLineEdit> mLineEdit;
    QPointer<IconLabelWithFloatPanel> mStyleLabel;
    QPointer<FloatPanelWatermarkStyle> mPanel;
    QPointer<QAbstractButton> mOutline;
};

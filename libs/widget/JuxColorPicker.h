#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QColorDialog>
#include <QDialog>

class ColorHexEdit;
class ColorHueSlider;
class ColorOpacitySlider;
class ColorPanel;
class QColorPickingEventFilter;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTimer;

// The colour dialog: HSV square, hue and opacity sliders, hex/RGB/HSV fields and a button that
// picks a colour anywhere on the screen (pointer and keyboard grabbed while picking).
class JUXWIDGET_EXPORT JuxColorPicker : public QDialog
{
    Q_OBJECT
    friend class QColorPickingEventFilter;

public:
    enum ColorType
    {
        ColorTypeHex = 0,
        ColorTypeRgb = 1,
        ColorTypeHsv = 2,
    };

    explicit JuxColorPicker(const QColor& color, QWidget* parent = nullptr);
    ~JuxColorPicker() override;

    QColor getColor() const;
    QColor selectedColor() const { return getColor(); }
    void setColor(const QColor& color);
    void setOptions(QColorDialog::ColorDialogOptions options);
    bool isPickingScreenColor() const { return mPicking; }

signals:
    void currentColorChanged(const QColor& color);

private:
    void buildForm();
    void initColorTypeCheckbox();
    void onAcceptRequested();
    void onColorEdtValueChanged();
    void onColorTypeChange();
    void onHsvSaturationValueChange();
    void onHueValueChange(double hue);
    void onPickScreenColorFinish();
    void refreshEdtColorValue();
    void setOpacityValue(int opacity);
    void setSlotBlock(bool block);
    void togglePickScreenColor();
    void updateQSS();

    void startPicking();
    void finishPicking();
    void cancelPicking();
    void releasePicking();
    void pickingTick();
    QColor colorAt(const QPoint& globalPos) const;

    ColorPanel* mPanel = nullptr;
    ColorHueSlider* mHueSlider = nullptr;
    ColorOpacitySlider* mOpacitySlider = nullptr;
    ColorHexEdit* mHexEdit = nullptr;
    QSpinBox* mVal1 = nullptr;
    QSpinBox* mVal2 = nullptr;
    QSpinBox* mVal3 = nullptr;
    QSpinBox* mOpacityBox = nullptr;
    QComboBox* mTypeBox = nullptr;
    QPushButton* mPickButton = nullptr;
    QPushButton* mConfirmButton = nullptr;
    QPushButton* mCancelButton = nullptr;

    QTimer* mPickTimer = nullptr;
    QColorPickingEventFilter* mPickFilter = nullptr;
    QColor mColorBeforePicking;
    bool mPicking = false;
    QColor mLastAnnounced;
};

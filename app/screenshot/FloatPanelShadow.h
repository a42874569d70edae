#pragma once

#include "editor/FloatPanelSliderRow.h"
#include "widget/FloatPanel.h"

class ColorRadioButton;
class QCheckBox;
class QVBoxLayout;

// The shadow button's panel: shadow or border, its colour and strength, and whether every
// screenshot gets it. Every choice is stored at once.
class FloatPanelShadow : public FloatPanel
{
    Q_OBJECT
public:
    enum Module
    {
        ModuleShadow = 1,
        ModuleBorder = 2,
    };

    explicit FloatPanelShadow(QWidget* parent = nullptr);

    ColorRadioButton* shadowButton() const { return mShadow; }
    ColorRadioButton* borderButton() const { return mBorder; }
    QCheckBox* keepSettingsBox() const { return mKeep; }
    const FloatPanelSliderRow& sliderRow() const { return mSliderRow; }

signals:
    void sigShadowParamsUpdated();

public slots:
    void updateQSS() override;

private:
    void onModuleChecked(int module);
    void onStrengthChanged(double value);
    void showStrength(double strength);

    QVBoxLayout* mContent = nullptr;
    ColorRadioButton* mShadow = nullptr;
    ColorRadioButton* mBorder = nullptr;
    QCheckBox* mKeep = nullptr;
    FloatPanelSliderRow mSliderRow;
};

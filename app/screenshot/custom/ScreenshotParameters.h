#pragma once

#include "screenshot/custom/PresetShotRect.h"
#include "widget2/BaseWidget.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace JuxWidget2 {
class Divider;
class DropdownSelect;
class IconButton;
class NumberInput;
class SwitchToggle;
} // namespace JuxWidget2

// The editor of one screenshot description: a fixed size with an aspect-ratio lock and a swap
// button, a fixed top-left position and a delay. Every change the user makes is reported once,
// as a whole record, after the coupled input has followed.
class ScreenshotParameters : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxSize = PresetShotRect::kMaxSide;
    static constexpr int kMaxPosition = PresetShotRect::kMaxCoordinate;

    explicit ScreenshotParameters(QWidget* parent = nullptr);
    ~ScreenshotParameters() override;

    PresetShotRect parameters() const;
    // Loads a record into the controls, limited to their ranges; emits nothing.
    void setParameters(const PresetShotRect& parameters);
    void setDelayVisible(bool visible);
    bool isDelayVisible() const { return delayVisible; }
    // The nominal height in unscaled pixels.
    double baseHeight() const { return delayVisible ? 216.0 : 168.0; }
    QSize sizeHint() const override;

    // The delay items' text for a delay in milliseconds.
    static QString delayText(int ms);

    JuxWidget2::SwitchToggle* sizeSwitch() const { return mSizeSwitch; }
    JuxWidget2::SwitchToggle* ratioSwitch() const { return mRatioSwitch; }
    JuxWidget2::SwitchToggle* positionSwitch() const { return mPositionSwitch; }
    JuxWidget2::NumberInput* widthInput() const { return mWidthInput; }
    JuxWidget2::NumberInput* heightInput() const { return mHeightInput; }
    JuxWidget2::NumberInput* xInput() const { return mXInput; }
    JuxWidget2::NumberInput* yInput() const { return mYInput; }
    JuxWidget2::IconButton* swapButton() const { return mSwapButton; }
    JuxWidget2::DropdownSelect* delaySelect() const { return mDelaySelect; }
    double lockedRatioValue() const { return lockedRatio; }

signals:
    void sigParametersChanged(PresetShotRect parameters);

protected:
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private slots:
    void onSizeEnabledChanged(bool enabled);
    void onPositionEnabledChanged(bool enabled);
    void onRatioLockChanged(bool locked);
    void onWidthChanged(double width);
    void onHeightChanged(double height);
    void onSwapSizeClicked();
    void onValueChanged();

private:
    QWidget* makeRow(QWidget* parent, QLabel** label, QHBoxLayout** layout);
    void setDelay(int ms);
    int delayFromSelect() const;
    void enableSizeRows(bool enabled);
    void enablePositionRow(bool enabled);
    void emitChanged();
    void updateLabelColors();
    void retranslate();
    void applyMetrics();
    int totalHeight() const;
    int rowHeight() const;
    int switchRowHeight() const;

    QVBoxLayout* mMainLayout = nullptr;
    QVBoxLayout* mSizeSectionLayout = nullptr;
    QVBoxLayout* mPositionSectionLayout = nullptr;
    QVBoxLayout* mHolder1Layout = nullptr;
    QVBoxLayout* mHolder2Layout = nullptr;
    QHBoxLayout* mRowLayouts[6] = {};
    QWidget* mSizeSection = nullptr;
    QWidget* mPositionSection = nullptr;
    QWidget* mHolder1 = nullptr;
    QWidget* mHolder2 = nullptr;
    QWidget* mSizeSwitchRow = nullptr;
    QWidget* mSizeRow = nullptr;
    QWidget* mRatioRow = nullptr;
    QWidget* mPositionSwitchRow = nullptr;
    QWidget* mCoordinatesRow = nullptr;
    QWidget* mDelayRow = nullptr;
    QLabel* mSizeSwitchLabel = nullptr;
    QLabel* mSizeLabel = nullptr;
    QLabel* mRatioLabel = nullptr;
    QLabel* mPositionSwitchLabel = nullptr;
    QLabel* mCoordinatesLabel = nullptr;
    QLabel* mCommaLabel = nullptr;
    QLabel* mDelayLabel = nullptr;
    JuxWidget2::SwitchToggle* mSizeSwitch = nullptr;
    JuxWidget2::NumberInput* mWidthInput = nullptr;
    JuxWidget2::IconButton* mSwapButton = nullptr;
    JuxWidget2::NumberInput* mHeightInput = nullptr;
    JuxWidget2::SwitchToggle* mRatioSwitch = nullptr;
    JuxWidget2::Divider* mDivider1 = nullptr;
    JuxWidget2::SwitchToggle* mPositionSwitch = nullptr;
    JuxWidget2::NumberInput* mXInput = nullptr;
    JuxWidget2::NumberInput* mYInput = nullptr;
    JuxWidget2::Divider* mDivider2 = nullptr;
    JuxWidget2::DropdownSelect* mDelaySelect = nullptr;
    PresetShotRect mRecord;
    double lockedRatio = 1.0;
    bool delayVisible = true;
    bool updating = false;
};

#pragma once

#include "widget/FloatPanel.h"

class JuxSliderSwitch;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// The size button's panel: whether the info bar shows the position and the unit, and which unit.
// Every choice is stored at once.
class FloatRectInfo : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatRectInfo(QWidget* parent = nullptr);

    QRadioButton* pxButton() const { return mPx; }
    QRadioButton* dpButton() const { return mDp; }
    JuxSliderSwitch* positionSwitch() const { return mPosSwitch; }
    JuxSliderSwitch* unitSwitch() const { return mUnitSwitch; }

signals:
    void sigRectInfoParamsUpdated();

public slots:
    void updateQSS() override;

private:
    JuxSliderSwitch* addSwitchRow(QWidget* owner, QVBoxLayout* layout, const QString& label,
                                  const QString& name);
    void updateUnitSection();

    QVBoxLayout* mOuter = nullptr;
    QRadioButton* mPx = nullptr;
    QRadioButton* mDp = nullptr;
    QLabel* mNote = nullptr;
    JuxSliderSwitch* mPosSwitch = nullptr;
    JuxSliderSwitch* mUnitSwitch = nullptr;
};

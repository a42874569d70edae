#pragma once

#include "longshot/LongShotDir.h"
#include "widget/JuxComboBox.h"

// The actions bar's choice of the direction: "Vertical" or "Horizontal". It reports a change of
// the direction only, never the initial selection nor the same item chosen again.
class LongShotDirCtrl : public JuxComboBox
{
    Q_OBJECT
public:
    LongShotDirCtrl(LongShotDir dir, QWidget* parent);

    LongShotDir direction() const { return mDir; }

signals:
    void sigDirChanged(LongShotDir mode);

public slots:
    void onIndexChanged(int index);

private:
    LongShotDir mDir;
};

#pragma once

#include "widget/FloatPanel.h"

class JuxRecordFpsLabel;
class QListWidget;
class QListWidgetItem;

// The frame-rate choice of the frame-rate label: 5, 16, 24, 30 or 60 frames per second.
class FloatPlaneFps : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneFps(JuxRecordFpsLabel* label);

    QListWidget* list() const { return mList; }

public slots:
    void updateQSS() override;

private:
    void onItemClicked(QListWidgetItem* item);

    JuxRecordFpsLabel* mLabel = nullptr;
    QListWidget* mList = nullptr;
};

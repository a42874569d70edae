#pragma once

#include "widget/FloatPanel.h"

class JuxRecordTimeLable;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;

// The start-delay choice of the time label: no delay or 1, 2, 3, 5, 10 seconds.
class FloatPlaneRecordTime : public FloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneRecordTime(JuxRecordTimeLable* label);

    QListWidget* list() const { return mList; }

public slots:
    void updateQSS() override;

private:
    void onItemClicked(QListWidgetItem* item);

    JuxRecordTimeLable* mLabel = nullptr;
    QVBoxLayout* mLayout = nullptr;
    QListWidget* mList = nullptr;
};

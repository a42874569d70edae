#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QList>

class MultiSelectComboBox;
class QComboBox;
class QLabel;

namespace ZuvConf {

// The row of a mouse-action setting: modifiers, "+", a gesture, and a status icon that marks an
// incomplete, forbidden or conflicting choice. Rows alive together check each other for conflicts.
class JUXCONFIGURATION_EXPORT ConfWidgetMouseAction : public ConfigItemWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        KindWheel = 0,
        KindClicks = 1,
        KindDrags = 2,
    };

    ConfWidgetMouseAction(ConfItem* item, QWidget* parent, int kind);
    ~ConfWidgetMouseAction() override;
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void loadConf() override;

    int value() const { return mValue; }
    QComboBox* gestureList() const { return mGestureList; }
    MultiSelectComboBox* modifierList() const { return mModifierList; }
    QLabel* statusLabel() const { return mStatusLabel; }

    // Click and double click of the left, right or middle button count as one gesture.
    static int normalise(int code);

private:
    void onCurrentIndexChanged();
    void refreshConflictState();
    void refreshAllConflictState();

    int mValue = 0;
    QComboBox* mGestureList;
    MultiSelectComboBox* mModifierList;
    QLabel* mStatusLabel;
    bool mModifierRequired = false;

    static QList<ConfWidgetMouseAction*> sConflictList;
};

} // namespace ZuvConf

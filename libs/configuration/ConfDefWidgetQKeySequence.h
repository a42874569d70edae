#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QKeySequence>

class KeySequenceEdit;
class QPushButton;
class QxtGlobalShortcut;

namespace ZuvConf {

// The row of a key-sequence setting that drives a global hotkey (the item's property
// "Shortcut"): the recorder and a button telling whether the hotkey is registered.
class JUXCONFIGURATION_EXPORT ConfDefWidgetQKeySequence : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfDefWidgetQKeySequence(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void refreshState();
    void setHotKeyAgain();
    void loadConf() override;

    KeySequenceEdit* editor() const { return mEditor; }
    QPushButton* stateButton() const { return mStateButton; }

private:
    void onKeySequenceChanged(const QKeySequence& sequence);
    QxtGlobalShortcut* shortcut() const;

    KeySequenceEdit* mEditor;
    QPushButton* mStateButton;
};

} // namespace ZuvConf

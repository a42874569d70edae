#pragma once

#include "widget/JuxDialog.h"

namespace ZuvConf {

// "Save Variables": the variables a save pattern may hold, each copied with one click, the
// modifiers, a year/month folder example and the characters file names cannot hold. One at a
// time: the links raise the open one.
class ManualSaveVarHelpDialog : public JuxDialog
{
    Q_OBJECT
public:
    ManualSaveVarHelpDialog();

    // The open dialog shown again (restored when minimised), raised and activated; else a new one.
    static ManualSaveVarHelpDialog* showOrRaise();
    static ManualSaveVarHelpDialog* findOpen();
};

} // namespace ZuvConf

#pragma once

#include "utils/JuxMetaDataClass.h"

#include <QList>

struct BtnActionInfoWithConf;

// Registers the settings of the screenshot bar's finish buttons, once at start-up, and keeps
// them for the bar and the button editor. Outside mainland China translation is less asked
// for, so its button starts in the secondary panel there.
void InitScreenShotActBarConf(JuxMetaDataClass::RegionType region);
void InitScreenShotActBarConf();

// The buttons in table order; empty before the registration.
const QList<BtnActionInfoWithConf*>& GetScreenShotActBarButtons();

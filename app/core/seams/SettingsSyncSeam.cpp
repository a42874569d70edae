#include "base/seams/SettingsSyncSeam.h"

#include "config/ConfSync.h"

void SettingsSyncSeam::start()
{
    ConfSync::instance();
}

void SettingsSyncSeam::syncIfLocalChanged()
{
    ConfSync::instance()->syncIfLocalChanged();
}

#include "actions/ScreenShotActBarConf.h"

#include "actions/ActionBarButtons.h"
#include "actions/BtnActionInfoWithConf.h"
#include "base/ScriptEnums.h"

namespace {

QList<BtnActionInfoWithConf*>& buttonList()
{
    static QList<BtnActionInfoWithConf*> list;
    return list;
}

} // namespace

void InitScreenShotActBarConf(JuxMetaDataClass::RegionType region)
{
    QList<BtnActionInfoWithConf*>& list = buttonList();
    if (!list.isEmpty()) {
        return;
    }
    BtnActionInfoWithConf* buttons = ActionBarButtons::screenShotButtons();
    for (int i = 0; i < ActionBarButtons::kScreenShotCount; ++i) {
        BtnActionInfoWithConf& button = buttons[i];
        if (region == JuxMetaDataClass::International && button.id.toInt() == ShotAction::Translate) {
            button.registerConfWithDefault(BtnActionInfo::AreaPanel, 20);
        } else {
            button.registerConf();
        }
        list << &button;
    }
}

void InitScreenShotActBarConf()
{
    InitScreenShotActBarConf(JuxMetaDataClass::instance()->region());
}

const QList<BtnActionInfoWithConf*>& GetScreenShotActBarButtons()
{
    return buttonList();
}

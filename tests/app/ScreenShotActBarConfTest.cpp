// The screenshot bar's button settings registered at start-up: every button in table order with
// its table default, except Translate, which starts in the secondary panel outside mainland China.
#include "actions/ScreenShotActBarConf.h"
#include "actions/ActionBarButtons.h"
#include "actions/BtnActionInfoWithConf.h"
#include "configuration/ConfStorage.h"
#include "base/ScriptEnums.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenShotActBarConf, InternationalRegionMovesTranslateToThePanel)
{
    if (!GetScreenShotActBarButtons().isEmpty()) {
        // Registration happens once per process; ctest gives this suite a process of its own.
        GTEST_SKIP() << "another test of this process registered the buttons first";
    }
    QList<int> tableFlags;
    for (int i = 0; i < ActionBarButtons::kScreenShotCount; ++i) {
        tableFlags << ActionBarButtons::screenShotButtons()[i].flags;
    }
    InitScreenShotActBarConf(JuxMetaDataClass::International);
    const QList<BtnActionInfoWithConf*>& list = GetScreenShotActBarButtons();
    ASSERT_EQ(list.size(), ActionBarButtons::kScreenShotCount);
    ConfStorage* store = ConfStorage::instance();
    for (int i = 0; i < list.size(); ++i) {
        const BtnActionInfoWithConf* button = list[i];
        EXPECT_EQ(button, &ActionBarButtons::screenShotButtons()[i]);
        const int expected =
            button->id.toInt() == ShotAction::Translate ? (BtnActionInfo::AreaPanel | 20) : tableFlags[i];
        EXPECT_EQ(button->flags, expected) << qPrintable(button->configKey);
        EXPECT_EQ(store->get<int>(button->configKey), expected) << qPrintable(button->configKey);
    }
    // A second start-up call changes nothing.
    InitScreenShotActBarConf(JuxMetaDataClass::MainlandChina);
    EXPECT_EQ(GetScreenShotActBarButtons().size(), ActionBarButtons::kScreenShotCount);
    EXPECT_EQ(ActionBarButtons::screenShotButtons()[3].flags, BtnActionInfo::AreaPanel | 20);
}

} // namespace

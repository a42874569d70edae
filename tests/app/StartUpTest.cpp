// What the application controller brings up at start: the global mouse gestures listen from
// the start and follow their settings; the file manager's entry follows its setting.
#include "AppTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "contextmenu/VelmoRightMenuManage.h"
#include "core/GlobalMouseCommands.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "actions/VelmoActionManage.h"
#include "keymouse/JuxGloabalMouse.h"
#include "support/fakes/FakeGlobalInput.h"
#include "support/fakes/FakeHotkeyService.h"
#include "upgrade/JuxUpgrade.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kCtrlRightDrag = 0x04000000 | 0x100;

TEST(StartUp, GlobalMouseGesturesListenFromTheStartAndFollowTheirSettings)
{
    ScopedLocalStorage storage;
    velmo::test::FakeHotkeyService hotkeys;
    hotkeys.install();
    velmo::test::FakeGlobalInput input;
    input.install();
    // Nothing may reach a real upgrade service from here.
    JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:9"));

    auto* app = new MainApplication;
    GlobalMouseCommands* gestures = Velmo::instance()->globalMouse();
    JuxGloabalMouse* mouse = gestures ? gestures->gestureObject() : nullptr;
    bool ctrlHeldIsAGesture = false;
    bool ctrlGrabsTheButton = false;
    if (mouse) {
        ConfStorage::instance()->set(QStringLiteral("Global Mouse.shotAndPin"), kCtrlRightDrag);
        input.held = Qt::ControlModifier;
        ctrlHeldIsAGesture =
            QTest::qWaitFor([&]() { return mouse->state() == JuxGloabalMouse::ModifierHeld; }, 2000);
        ctrlGrabsTheButton = QTest::qWaitFor([&]() { return input.isGrabbed(Qt::RightButton); }, 2000);
        input.held = Qt::NoModifier;
    }
    // The file manager's entry follows its setting: off, image files only, all files.
    QList<QPair<bool, QStringList>> entries;
    int& menuMode = GlobalSettings::instance().system.explorerContextMenu;
    const int savedMode = menuMode;
    for (int mode : {1, 2, 0}) {
        menuMode = mode;
        app->installContextMenu();
        VelmoRightMenuManage* menu = VelmoRightMenuManage::instance();
        entries.append(qMakePair(menu->isEnabled(), menu->suffixes()));
    }
    menuMode = savedMode;
    delete app;
    delete Velmo::instance();
    // The controller's action manager works on the program's store; later tests bring their own.
    VelmoActionManage::release();
    JuxUpgrade::setServiceRoot(QString());

    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(ctrlHeldIsAGesture);
    EXPECT_TRUE(ctrlGrabsTheButton);
    const QStringList images{".jpg",  ".jpeg", ".png",  ".gif", ".bmp",
                             ".webp", ".ico",  ".tiff", ".tif", ".apng"};
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], qMakePair(true, images));
    EXPECT_EQ(entries[1], qMakePair(true, QStringList()));
    EXPECT_FALSE(entries[2].first);
}

} // namespace

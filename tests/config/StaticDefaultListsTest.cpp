// The fixed preset scripts, default lists and names the program reads.
#include "ConfigTestSupport.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "base/StaticDefaultLists.h"
#include "base/ScriptPreset.h"
#include "support/LogCapture.h"

#include <QJSEngine>
#include <gtest/gtest.h>

#include <cstring>

using velmo::test::LogCapture;

namespace {

struct PresetRow
{
    const char* title;
    const char* script; // null: built at start from the desktop folder
};

const PresetRow kPresets[] = {
    {"Screenshot", "velmo.screenShotAndEdit()"},
    {"Custom screenshot", "velmo.openCustomScreenShot()"},
    {"Screenshot and copy", "velmo.screenShot(ShotAction.Copy)"},
    {"Screenshot and pin", "velmo.screenShot(ShotAction.Pin)"},
    {"Screenshot and copy OCR", "velmo.screenShot(ShotAction.CopyOcrText)"},
    {"Screenshot and save", "velmo.screenShot(ShotAction.Save)"},
    {"Screenshot and quick save", "velmo.screenShot(ShotAction.QuickSave)"},
    {"Screenshot and long shot", "velmo.screenShot(ShotAction.LongShot)"},
    {"Screenshot and GIF", "velmo.screenShot(ShotAction.GifShot)"},
    {"Screenshot and translate", "velmo.screenShot(ShotAction.Translate)"},
    {"Screenshot and close", "velmo.screenShot(ShotAction.Close)"},
    {"Screenshot and OCR table", "velmo.screenShot(ShotAction.OcrTable)"},
    {"Pin", "velmo.pinFromClipBoard()"},
    {"Pin from files", "velmo.pinFromFiles([\"path1\", \"path2\"])"},
    {"Restore last closed", "velmo.restoreLastClosedPin()"},
    {"Close all pin window", "velmo.closeAllPin()"},
    {"Hide/Show all pin window", "velmo.hideOrShowAllPin()"},
    {"Hide/Show pins except selected", "velmo.hideOrShowPinsExceptSelected()"},
    {"Open/Close mouse Penetration", "velmo.trigMousePenetration()"},
    {"Disable other shortcuts", "velmo.disableShortcuts(!velmo.isDisableShortcuts())"},
    {"Screenshot of preset area", "velmo.screenShotAndEdit()\nvelmo.setScreenShotRect(500, 500, 100, 100)"},
    {"Long screenshot", "shotRect=velmo.genRectUnderCursor(640,480)\nvelmo.longScreenShot(shotRect)"},
    {"GIF screenshot", "shotRect=velmo.genRectUnderCursor(640,480)\nvelmo.gifScreenShot(shotRect)"},
    {"Pause GIF screenshot", "velmo.gifShotPause()"},
    {"Switch pin group", "velmo.switchPinGroup()"},
    {"Switch screenshot mode", "velmo.switchScreenshotMode()"},
    {"Execute system command(Calculator)", "velmo.runSystem('calc')"},
    {"Shot the screen and copy",
     "velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.Copy)"},
    {"Screenshot active window and copy",
     "velmo.directScreenShotSpRect(JuxConst.SpRectActiveWindow, ShotAction.Copy)"},
    {"Screenshot last area and copy", "shotRect=velmo.getSpRect(JuxConst.SpRectLastShotRect)\nvelmo."
                                      "directScreenShot(shotRect, ShotAction.Copy)"},
    {"Screenshot last area and save to", nullptr},
    {"Pin selected file", "velmo.pinSelectedFile()"},
    {"Toggle window topmost under mouse", "velmo.toggleWindowTopmostUnderMouse()"},
    {"Translate clipboard", "velmo.translateClipboard()"},
};

TEST(ScriptPresetTable, HoldsEveryPresetInOrderAndEnds)
{
    const ScriptPreset* table = builtInScriptPresets();
    const int count = static_cast<int>(sizeof(kPresets) / sizeof(kPresets[0]));
    ASSERT_EQ(count, 34);
    for (int i = 0; i < count; ++i) {
        ASSERT_NE(table[i].title, nullptr) << i;
        EXPECT_STREQ(table[i].title, kPresets[i].title) << i;
        if (kPresets[i].script) {
            EXPECT_STREQ(table[i].script, kPresets[i].script) << kPresets[i].title;
        } else {
            EXPECT_EQ(QByteArray(table[i].script), makeSaveLastAreaPresetScript());
        }
        EXPECT_EQ(findScriptPreset(kPresets[i].title), &table[i]) << kPresets[i].title;
    }
    EXPECT_EQ(table[count].title, nullptr);
}

TEST(ScriptPresetTable, TitlesCompareByteForByte)
{
    LogCapture log;
    EXPECT_EQ(findScriptPreset("screenshot and copy"), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("Can not find preset: screenshot and copy")));
    // A table of its own ends at its null title.
    const ScriptPreset own[] = {{"A", "a()"}, {nullptr, nullptr}, {"B", "b()"}};
    EXPECT_NE(findScriptPreset("A", own), nullptr);
    EXPECT_EQ(findScriptPreset("B", own), nullptr);
}

// The desktop folder may hold characters that end a script string early.
TEST(ScriptPresetTable, SaveLastAreaScriptKeepsAnOddDesktopFolderIntact)
{
    const QString desktop = QStringLiteral("/home/u/my\"desk\\top");
    QJSEngine engine;
    engine.evaluate(QStringLiteral("var saved = null; var JuxConst = {SpRectLastShotRect: 3};"
                                   "var velmo = {getSpRect: function(t) { return t; },"
                                   " directScreenShotAndSaveTo: function(r, p) { saved = p; }};"));
    const QJSValue result = engine.evaluate(QString::fromUtf8(makeSaveLastAreaPresetScript(desktop)));
    ASSERT_FALSE(result.isError()) << qPrintable(result.toString());
    EXPECT_EQ(engine.globalObject().property(QStringLiteral("saved")).toString(),
              desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
}

TEST(StaticLists, DesktopToolBallDefaults)
{
    const struct
    {
        const char* key;
        const char* value;
    } expected[] = {
        {"DesktopToolBall.AlwaysShow", "screenshot,pin,delayScreenshot"},
        {"DesktopToolBall.MorePanel", "ocr,longScreenshot,gif,translate,tableRecognition,formulaRecognition"},
        {"DesktopToolBall.AlwaysHide", ""},
        {"DesktopToolBall.HideProcessList", ""},
    };
    const StaticDefaults::KeyDefault* table = StaticDefaults::desktopToolBallDefaults();
    int i = 0;
    for (; table[i].key; ++i) {
        ASSERT_LT(i, 4);
        EXPECT_STREQ(table[i].key, expected[i].key);
        EXPECT_STREQ(table[i].value, expected[i].value);
    }
    EXPECT_EQ(i, 4);
}

TEST(StaticLists, NamesAndSuffixes)
{
    using namespace StaticDefaults;
    const std::pair<const char*, const char*> names[] = {
        {kDesktopToolBarSetting, "System.DesktopToolBar"},
        {kDesktopBarCloseUntil, "JuxDesktopBar.CloseUntil"},
        {kDesktopBarToolbarPosX, "JuxDesktopBar.ToolbarPosX"},
        {kDesktopBarToolbarPosY, "JuxDesktopBar.ToolbarPosY"},
        {kDesktopBarIdleOpacity, "JuxDesktopBar/IdleOpacity"},
        {kDesktopBarToolBallPosX, "JuxDesktopBar/ToolBallPosX"},
        {kDesktopBarToolBallPosY, "JuxDesktopBar/ToolBallPosY"},
        {kNoAdminDragDropWarning, "NoAdminDragDropWarning"},
        {kMultiWindowRegionEditGuideDismissed, "ScreenShot.MultiWindowRegionEditGuideDismissed"},
        {kRecordTempFile, "RecordTempFile"},
        {kQuickRecordTempFile, "QuickRecordTempFile"},
        {kTableRecognitionColor, "#21a366"},
    };
    for (const auto& n : names) {
        EXPECT_STREQ(n.first, n.second);
    }
    EXPECT_EQ(saveSuffixes(), QStringList({".png", ".bmp", ".jpg", ".webp", ".avif"}));
    EXPECT_EQ(invalidFileNameChars(), QStringLiteral("\\/:*?\"<>|"));
}

TEST(StaticLists, AnimatedImagesBySuffixInAnyCase)
{
    const std::pair<const char*, bool> cases[] = {
        {"/tmp/a.gif", true},  {"/tmp/a.APNG", true}, {"/tmp/a.WEBP", true},
        {"/tmp/a.png", false}, {"/tmp/gif", false},   {"/tmp/a.gif.txt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StaticDefaults::isAnimatedImageSuffix(QString::fromLatin1(c.first)), c.second) << c.first;
    }
}

struct ClassItemRow
{
    const char* className;
    int id;
    const char* name;
    const char* script; // null: a long-screenshot item, checked by name only
    QKeySequence key;
};

TEST(BuiltInShortcutDefaults, PinClassAndLongShotItems)
{
    ensureSchemaRegistered();
    BuiltInShortcutManage* registry = BuiltInShortcutManage::instance();
    registry->restoreAllDefault();
    const ClassItemRow rows[] = {
        {"DynamicImage", 0, "Play/Pause", "pinwindow.togglePlayPause()", Qt::Key_Space},
        {"DynamicImage", 1, "Next Frame", "pinwindow.nextFrame()", Qt::Key_Right},
        {"DynamicImage", 2, "Previous Frame", "pinwindow.prevFrame()", Qt::Key_Left},
        {"DynamicImage", 3, "Speed Up", "pinwindow.speedUp()", Qt::Key_Up},
        {"DynamicImage", 4, "Speed Down", "pinwindow.speedDown()", Qt::Key_Down},
        {"DynamicImage", 5, "Reset Speed", "pinwindow.resetSpeed()", Qt::Key_R},
        {"Image", 9, "Select all recognized text", "pinwindow.selectAllText()", Qt::CTRL | Qt::Key_A},
        {"Image", 1, "Rotate to the Right", "pinwindow.rotateToRight()", Qt::Key_1},
        {"Image", 0, "Rotate to the left", "pinwindow.rotateToLeft()", Qt::Key_2},
        {"Image", 2, "Horizontal Flip", "pinwindow.horizontalFlip()", Qt::Key_3},
        {"Image", 3, "Vertical Flip", "pinwindow.verticalFlip()", Qt::Key_4},
        {"Image", 4, "Gray Scale", "pinwindow.imgProcessGrayscale()", Qt::Key_5},
        {"Image", 5, "Reverse Color", "pinwindow.imgProcessReverseColor()", Qt::Key_6},
        {"Image", 6, "Brightness Increased by 10%", "pinwindow.imgProcessAddBrightness(0.1)", Qt::Key_7},
        {"Image", 7, "Brightness Reduced by 10%", "pinwindow.imgProcessAddBrightness(-0.1)", Qt::Key_8},
        {"Image", 10, "Opacity Increased by 10%", "pinwindow.addOpacity(0.1)", Qt::Key_BracketRight},
        {"Image", 11, "Opacity Reduced by 10%", "pinwindow.addOpacity(-0.1)", Qt::Key_BracketLeft},
        {"Image", 8, "Reset All Processing", "pinwindow.resetAllProcessing()", Qt::Key_0},
        {"Image", 12, "Text Selectable", "pinwindow.setTextSelectable(!pinwindow.isTextSelectable())",
         Qt::Key_E},
        {"Image", 13, "QR Code Recognition", "pinwindow.qrcodeRecognition()", Qt::SHIFT | Qt::Key_D},
        {"Text", 0, "Text Selection Mode", "pinwindow.switchSelectMode(!pinwindow.isSelectMode())",
         Qt::Key_E},
        {"Text", 1, "Ignore Format", "pinwindow.setIgnoreFormat(!pinwindow.isIgnoreFormat())", Qt::Key_F},
        {"Text", 2, "Select All Text", "pinwindow.selectAllText()", Qt::CTRL | Qt::Key_A},
        {"WinRoi", 82, "Convert to Image Pin", "pinwindow.convertToImagePin()", Qt::Key_P},
        {"WinRoi", 85, "Rotate to the Right", "pinwindow.rotateToRight()", Qt::Key_1},
        {"WinRoi", 86, "Rotate to the left", "pinwindow.rotateToLeft()", Qt::Key_2},
        {"WinRoi", 88, "Horizontal Flip", "pinwindow.horizontalFlip()", Qt::Key_3},
        {"WinRoi", 89, "Vertical Flip", "pinwindow.verticalFlip()", Qt::Key_4},
        {"WinRoi", 87, "Reset All Processing", "pinwindow.resetRotation()", Qt::Key_0},
        {"", 91, "Auto Scroll Screenshot", nullptr, Qt::ALT | Qt::Key_1},
        {"", 92, "Crop top/left", nullptr, Qt::ALT | Qt::Key_2},
        {"", 93, "Crop bottom/right", nullptr, Qt::ALT | Qt::Key_3},
        {"", 94, "Start/Stop", nullptr, Qt::ALT | Qt::Key_4},
        {"", 95, "Edit", nullptr, Qt::ALT | Qt::Key_5},
    };
    for (const ClassItemRow& r : rows) {
        const QString cls = QLatin1String(r.className);
        const BuiltInShortcutItem* item = registry->findItem(r.id, cls);
        ASSERT_NE(item, nullptr) << r.className << r.id;
        EXPECT_EQ(item->name, QLatin1String(r.name)) << r.className << r.id;
        EXPECT_EQ(item->shortcut, r.key) << r.className << r.id;
        if (r.script) {
            EXPECT_EQ(item->scripts.value(BuiltInShortcutManage::kScopePinWindow), QLatin1String(r.script))
                << r.className << r.id;
        } else {
            EXPECT_TRUE(item->scripts.contains(BuiltInShortcutManage::kScopeLongShot)) << r.id;
        }
    }
}

} // namespace

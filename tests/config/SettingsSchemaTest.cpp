// Every registered key, type and default against the settings tables, and the counts per class.
#include "ConfigTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "style/FontUtils.h"
#include "systemutils/ShellIntegration.h"
#include "utils/FileUtils.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

struct Expected
{
    const char* key;
    ConfValue::ConfValueType type;
    QVariant value;
};

QVariant c(int r, int g, int b, int a)
{
    return QColor(r, g, b, a);
}

const QString kTime = QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$");

// The text pins' font: the default family at 16 pixels, not the system's font.
QVariant textPinFont()
{
    QFont font(GetDefaultFontFamily());
    font.setPixelSize(16);
    return font;
}

QList<Expected> expectedSettings()
{
    const auto B = ConfValue::TyBool;
    const auto I = ConfValue::TyInt32;
    const auto D = ConfValue::TyQreal;
    const auto S = ConfValue::TyQString;
    const auto C = ConfValue::TyQColor;
    const QString desktop =
        QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    movies = movies.isEmpty() ? desktop : QDir::fromNativeSeparators(movies);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QList<Expected> table = {
        // Screenshot
        {"Screenshot.UIDetection", I, 2},
        {"Screenshot.ElementDetectionPadding", I, 0},
        {"Screenshot.PolygonCornerRadius", I, 5},
        {"Screenshot.AutoDetectBoundaries", B, true},
        {"Screenshot.CursorCaptureType", I, 1},
        {"Screenshot.ShowAuxiliaryTiming", I, 1},
        {"Screenshot.AuxiliaryItem", I, 15},
        {"Screenshot.ShowInfoBar", B, true},
        {"Screenshot.ShowMagnifying", B, true},
        {"Screenshot.MagnifierContent", I, 239},
        {"Screenshot.MagnifierPower", I, 11},
        {"Screenshot.MagnifyingShortCutTips", B, true},
        {"Screenshot.MagnifyingGridLinesColor", C, c(128, 128, 128, 128)},
        {"Screenshot.MagnifierColorFormat", S, QString(
         "1:RGB:rgb(%Re, %Gr, %Bl);0:BGR:bgr(%Bl, %Gr, %Re);0:HEX:%Rex%Grx%Blx;1:#HEX:#%Rex%Grx%Blx;0:HSV:hsv(%Hu, "
         "%Sb%, %Va%);0:HSL:hsl(%Hu, %Sl%, %Li%)")},
        {"Screenshot.MagnifierSmoothZoom", B, false},
        {"Screenshot.ConfirmOnCloseByKey", B, true},
        {"Screenshot.showShortCutTips", B, true},
        {"Screenshot.qrCodeDetect", I, 2},
        {"Screenshot.MaxHistoryScreenshotCount", I, 100},
        {"Screenshot.MaxHistoryScreenshotAreasCount", I, 100},
        {"Screenshot.SaveAndCopy", B, false},
        {"Screenshot.PasteAfterCopy", B, false},
        {"Screenshot.Screenshot mode", I, 2},
        {"Screenshot.HDRScreenshotFilter", I, 2},
        {"Screenshot.ScreenShotSoundTiming", I, 0},
        {"Screenshot.ScreenshotLeftDoubleClickAction", I, 1},
        {"Screenshot.ScreenshotMidClickAction", I, 2},
        {"Screenshot.ScreenshotWheelFunction", I, 3},
        {"Screenshot.Long Screenshot.afterLongShotInitAction", I, 1},
        {"Screenshot.Long Screenshot.AutoCrop", B, false},
        {"Screenshot.Long Screenshot.RespondToShortcuts", B, true},
        {"Screenshot.ZoomOutOnCopy", I, 0},
        {"Screenshot.DisplaySecondaryButton", B, true},
        {"Screenshot.enableRoundRect", B, false},
        {"Screenshot.roundRectRatio", D, 0.0},
        {"Screenshot.SizeUnit", I, 0},
        {"Screenshot.SizeDisplayItems", I, 7},
        {"Screenshot.AdjustmentFunctionButtons", B, false},
        // The recorder's rows with keys of the program's own, bound to the recorder's record.
        {"Screenshot.Dynamic Screenshot.JuxMovie.record.recordToolbarDisplayType", I, 0},
        {"EnableHardwareAcceleration", B, false},
        // Mark
        {"Mark.Palette.Common", S, QString("#d84a2f,#e3c363,#6aac61,#5e91e6,#191919,#ffffff")},
        {"Mark.Palette.Mark", S, QString("#ffff00,#55ff7f,#ffaa00,#55ffff,#aaaaff,#ffaaff")},
        {"Mark.PaletteLayout", I, 0},
        {"Mark.UseTheSameColorForAllTools", B, true},
        {"Mark.MarkSecondaryEditing", I, 1},
        {"Mark.QuicklySetMarkRect", I, 1},
        {"Mark.PencilCursorType", I, 3},
        {"Mark.MaxPencilWidth", I, static_cast<int>(50 * dpi / 96.0)},
        {"Mark.rememberLastToolInPin", B, false},
        {"Mark.rememberLastToolInScreenShot", B, false},
        {"Mark.LimitContentToSelection", B, true},
        {"Mark.DisableMouseWheelAdjustTool", B, false},
        {"Mark.QuickMarkPadding", I, 0},
        {"Mark.AdjustmentMarkButtons", B, false},
        {"Mark.Geometry.controlPointDisplay", I, 2},
        {"Mark.Serial.autoUpdateSerialItemWhenDelteSerialItem", B, true},
        {"Mark.Serial.startFromZero", B, false},
        {"Mark.Serial.globalCounting", B, false},
        {"Mark.Serial.outlineColorMode", S, QString("auto")},
        {"Mark.Serial.outlineColorMode.color", C, QColor(Qt::white)},
        {"Mark.Serial.textSizeLevel", I, 1},
        {"Mark.Serial.arrowSizeLevel", I, 1},
        {"Mark.Pencil.pencilShiftMode", I, 0},
        {"Mark.Pencil.smoothHandwriting", B, true},
        {"Mark.Broken line.brokenLineJoinStyle", I, 1},
        {"Mark.Broken line.brokenLineCapStyle", I, 1},
        {"Mark.Arrow.disableArrowDoubleClickComment", B, false},
        {"Mark.Arrow.disableArrowCurveControlPoint", B, false},
        {"Mark.Highlighter.defaultMode", I, 0},
        {"Mark.Text.textAutoLineWrap", I, 4},
        {"Mark.Eraser.eraserReEditing", B, false},
        {"Mark.Auto Mosaic.autoProcessPrivacyMosaic", B, true},
        {"Mark.Watermark.autoAddWatermarkInScreenShot", B, false},
        // Global Mouse
        {"Global Mouse.shotAndPin", I, 0x10000080},
        {"Global Mouse.shotAndCopy", I, 0x10000200},
        {"Global Mouse.shotAndCopyOcr", I, 0x10000100},
        {"Global Mouse.shotAndEdit", I, 0},
        {"Global Mouse.shotAndSave", I, 0},
        {"Global Mouse.shotAndQuickSave", I, 0},
        {"Global Mouse.shotAndTranslate", I, 0},
        {"Global Mouse.shotAndLongShot", I, 0},
        {"Global Mouse.shotAndGifShot", I, 0},
        {"Global Mouse.displayMaskOnShot", B, false},
        {"Global Mouse.ignoreProcessList", S, QString("")},
        // System
        {"System.Language", S, QString("auto")},
        {"System.IgnoreCopyMacros", B, true},
        {"System.Clipboard.CopyImageFileFormat", I, 4},
        {"System.Text Recognition.OcrLayout", I, 0},
        {"System.Text Recognition.CopyTextConfirmation", I, 7},
        {"System.Text Recognition.PunctuationProcessing", I, 0},
        {"System.Text Recognition.Language", S, QString("follow_software")},
        {"System.Text Recognition.RemoveSpaces", B, false},
        {"System.Translate.Language", S, QString("follow_software")},
        {"System.Translate.TranslationMode", I, 1},
        {"System.Translate.FallbackLanguage", B, false},
        {"System.Translate.FallbackLanguage.enableFallbackLanguage", B, true},
        {"System.Translate.FallbackLanguage.fallbackLanguage", S, QString("en-us")},
        {"System.Translate.TranslateKey", S, QString("")},
        {"System.Taskbar Tray.SingleClickAction", I, 1},
        {"System.Taskbar Tray.DoubleClickAction", I, 0},
        {"System.Taskbar Tray.MidClickAction", I, 2},
        {"System.Run After Boot", B, false},
        {"System.Explorer Context Menu", I, 1},
        {"System.DesktopToolBar", I, 0},
        {"System.Update.UpgradeMode", I, 1},
        {"System.Update.UpgradeMode.UpgradeType", I, 0},
        {"System.Network Proxy.NetworkProxy", S, QString("")},
        {"System.Share Analytics.UploadCrashInformation", B, true},
        // Appearance
        {"Appearance.ThemeMode", I, 2},
        {"Appearance.ThemeFont", S, QString(GetDefaultFontFamily())},
        {"Appearance.Theme Color", C, c(51, 136, 255, 255)},
        {"Appearance.Lock Color", C, c(255, 152, 0, 255)},
        {"Appearance.Mask Color", C, c(0, 0, 0, 120)},
        {"Appearance.Mouse Penetration Color", C, c(76, 175, 80, 120)},
        {"Appearance.TrayIcon", S, QString("auto")},
        {"Appearance.TrayIcon.color", C, QColor(Qt::white)},
        {"Appearance.ToolBarIconSize", I, 1},
        {"Appearance.ColorDialogStyle", I, 1},
        {"Appearance.SaveDialogStyle", I, 1},
        {"Appearance.Screenshot.SelectionBorderWidth", I, 4},
        {"Appearance.Screenshot.SelectionBorderColorMode", S, QString("auto")},
        {"Appearance.Screenshot.SelectionBorderColorMode.color", C, c(51, 136, 255, 255)},
        {"Appearance.Screenshot.AnchorDisplayMode", I, 2},
        {"Appearance.Screenshot.ShowPresetSwitchAnimation", B, true},
        // Shortcuts
        {"Shortcuts/Actions.Global Shortcuts", B, false},
        {"Shortcuts/Actions.disableOnGameFullScreen", B, false},
        {"Built-in Shortcut.Built-in Shortcut", B, false},
        {"Built-in Shortcut.MixingKeypadMainKeyboard", B, true},
        // Export/Import
        {"Export/Import.Export/Import", B, false},
        {"Export/Import.Export/Import.NonDefaultConfigItemsFontNotBold", B, false},
        // Save
        {"Save.SaveQuality", I, 100},
        {"Save.AfterSaveActions", I, 0},
        {"Save.WriteExif", B, false},
        {"Save.ManualSave", S, QString("Velmo_$yyyy-MM-dd_HH-mm-ss$.png")},
        {"Save.ManualSave.rememberLastExt", B, true},
        {"Save.QuickSave", S, QString(desktop + kTime + ".png")},
        {"Save.QuickSave.showNotification", B, true},
        {"Save.QuickSave.notifAction", I, 0},
        {"Save.QuickSave.whenConflict", I, 1},
        {"Save.QuickRecording", S, QString(movies + kTime + ".mp4")},
        {"Save.QuickRecording.enable", B, false},
        {"Save.QuickRecording.whenConflict", I, 1},
        {"Save.AutoSave", S, QString(
         QDir::fromNativeSeparators(getAppDataPath(AppDirPictures)) + "/VelmoAutoSave" + kTime + ".png")},
        {"Save.AutoSave.enable", B, false},
        {"Save.AutoSave.autoCleanupEnabled", B, false},
        {"Save.AutoSave.cleanupDays", I, 7},
        {"Save.AutoSave.whenConflict", I, 1},
        {"Save.AutoSave.saveTypes", I, 127},
        // Pin
        {"Pin.PinSupportedType", I, 31},
        {"Pin.restoreUnclosedOnStartup", B, true},
        {"Pin.defalutTextSelectable", B, true},
        {"Pin.LockType", I, 15},
        {"Pin.showLockTips", B, true},
        {"Pin.showMenuShortcut", B, true},
        {"Pin.PinPosition", I, 0},
        {"Pin.restorePinRange", I, 0},
        {"Pin.ConfirmationFlags", I, 15},
        {"Pin.ShowWindowShadow", B, true},
        {"Pin.MaxHistoryCount", I, 100},
        {"Pin.DefaultTransparency", I, 100},
        {"Pin.WheelScaleStep", I, 10},
        {"Pin.WheelScaleStepFine", I, 1},
        {"Pin.WheelOpacityStep", I, 5},
        {"Pin.maxOpacityMousePenetration", I, 50},
        {"Pin.showMouseThroughToolBar", B, true},
        {"Pin.MouseWheelScaleMode", I, 3},
        {"Pin.MidButtonScaleMode", I, 1},
        {"Pin.resizeByMouseOnBorder", B, true},
        {"Pin.ActionOnRepeatPin", I, 1},
        {"Pin.ActionOnReplace", I, 1},
        {"Pin.TitlePosition", I, 0},
        {"Pin.SaveCopyImageType", I, 0},
        {"Pin.staysOnTop", B, true},
        {"Pin.showTaskbarIconWhenUnpinned", B, true},
        {"Pin.fitToScreen", B, true},
        {"Pin.hideOthersOnShake", B, true},
        {"Pin.keepOtherPinsHiddenOnNewPin", B, false},
        {"Pin.enableWheelZoomInRoiMode", B, true},
        {"Pin.textSelectableInRoiMode", B, false},
        {"Pin.thumbnailZoomMode", I, 0},
        {"Pin.Image.transparentLayer", I, 2},
        {"Pin.Image.smoothZoom", B, true},
        {"Pin.Image.ShowTextPopupMenu", B, true},
        {"Pin.Image.TextHighlightColors", S, QString("#FF909C,#B89FFF,#74B4FF,#5AD8A6,#F6BD16")},
        {"Pin.Text.pinTextMaxTextWidth", I, 800},
        {"Pin.Text.pinTextMaxTextPadding", I, 6},
        {"Pin.Text.DoubleClickSelection", I, 0},
        {"Pin.Text.DisplayHtmlStyle", B, true},
        {"Pin.Text.pinHtmlMaxWidth", I, 800},
        {"Pin.Text.AdptiveDPI", B, true},
        {"Pin.Text.Font", ConfValue::TyQFont, textPinFont()},
        {"Pin.Text.Color", C, QColor()},
        {"Pin.Text.BackgroudColor", C, QColor()},
        {"Pin.Text.longTextWarning", B, true},
        {"PostProcess.Shot.Modules", I, 1},
        {"PostProcess.Shot.Enable", B, false},
        {"PostProcess.Shot.EnableForEveryShot", B, false},
        {"PostProcess.blur.strength", D, 8.0},
        {"PostProcess.blur.color", C, QColor(Qt::gray)},
        {"PostProcess.border.strength", D, 8.0},
        {"PostProcess.border.color", C, QColor(Qt::white)},
        // Pin mouse
        {"Mouse.Pin.mouseScale", I, 64},
        {"Mouse.Pin.mouseScaleFineTune", I, 0x08000040},
        {"Mouse.Pin.mouseOpacity", I, 0x04000040},
        {"Mouse.Pin.mouseClose", I, 2},
        {"Mouse.Pin.mouseCopyAndClose", I, 0},
        {"Mouse.Pin.mouseReset", I, 16},
        {"Mouse.Pin.mouseRoi", I, 0x02000002},
        {"Mouse.Pin.mouseCopyText", I, 0x02000004},
        {"Mouse.Pin.mouseDestory", I, 0},
        {"Mouse.Pin.mouseCopy", I, 0},
        {"Mouse.Pin.mouseMenu", I, 4},
        {"Mouse.Pin.mouseMarkBar", I, 0},
        {"Mouse.Pin.mouseAdjust", I, 128},
        {"Mouse.Pin.mouseAdjustWithoutFloatLayer", I, 0x08000080},
        {"Mouse.Pin.mouseDragContent", I, 0x04000080},
        {"Mouse.Pin.mouseMultiSelect", I, 0x04000001},
        {"Mouse.Pin.moveRoiRegion", I, 0x02000080},
        {"Mouse.Pin.selectRoiRegion", I, 256},
    };
    // Only an administrator gets the elevation setting.
    if (IsCurrentAdminUser()) {
        table.append({"System.Run After Boot.RunAsAdmin", B, false});
    }
    return table;
}

QVariant defaultAsVariant(const ConfValue& v)
{
    switch (v.type) {
    case ConfValue::TyBool:
        return v.get<bool>();
    case ConfValue::TyInt32:
        return v.get<int>();
    case ConfValue::TyQreal:
        return v.get<double>();
    case ConfValue::TyQString:
        return v.get<QString>();
    case ConfValue::TyQColor:
        return v.get<QColor>();
    case ConfValue::TyQFont:
        return v.get<QFont>();
    default:
        return QVariant();
    }
}

QString classOf(const QString& key)
{
    return key.section(QLatin1Char('.'), 0, 0);
}

class SettingsSchema : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
};

TEST_F(SettingsSchema, EveryKeyHasItsTypeAndDefault)
{
    ConfStorage* store = ConfStorage::instance();
    for (const Expected& e : expectedSettings()) {
        const QString key = QLatin1String(e.key);
        const ConfMeta* meta = store->confMeta(key);
        ASSERT_NE(meta, nullptr) << e.key;
        EXPECT_EQ(meta->defaultValue.type, e.type) << e.key;
        EXPECT_EQ(defaultAsVariant(meta->defaultValue), e.value) << e.key;
        EXPECT_TRUE(store->isDefault(key)) << e.key;
    }
}

TEST_F(SettingsSchema, EachClassHoldsExactlyTheTableKeys)
{
    QMap<QString, QStringList> expected;
    for (const Expected& e : expectedSettings()) {
        expected[classOf(QLatin1String(e.key))] << QLatin1String(e.key);
    }
    // Counts per class as the tables give them.
    const QMap<QString, int> counts = {
        {"Screenshot", 39},    {"Mark", 33},   {"Global Mouse", 11}, {"System", IsCurrentAdminUser() ? 25 : 24},
        {"Appearance", 16},    {"Shortcuts/Actions", 2}, {"Built-in Shortcut", 2}, {"Export/Import", 2},
        {"Save", 18},          {"Pin", 46},    {"PostProcess", 7},   {"Mouse", 18},
    };
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        EXPECT_EQ(expected.value(it.key()).size(), it.value()) << qPrintable(it.key());
    }
    // The annotation editor's kind registry adds its tool order and one bar flag per kind.
    expected["Mark"] << QStringLiteral("Mark.EditItemOrder");
    for (const char* kind : {"Geometry", "BrokenLine", "Arrow", "Serial", "Pencil", "Marker", "Mosaic", "AutoMosaic",
                             "Text", "Eraser", "HighLight", "Watermark", "Magnifier"}) {
        expected["Mark"] << QStringLiteral("Mark.ActBarFlag.") + QLatin1String(kind);
    }
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        QStringList keys = it.value();
        keys.sort();
        QStringList actual;
        for (const QString& key : ConfStorage::instance()->registeredKeys()) {
            if (classOf(key) == it.key()) {
                actual << key;
            }
        }
        actual.sort();
        EXPECT_EQ(actual, keys) << qPrintable(it.key());
    }
}

TEST_F(SettingsSchema, LocalAndPerSystemFlags)
{
    const char* local[] = {"System.Run After Boot",          "System.Explorer Context Menu",
                           "System.Translate.TranslateKey",  "System.Network Proxy.NetworkProxy",
                           "Appearance.TrayIcon",            "Appearance.TrayIcon.color",
                           "Save.QuickSave",                 "Save.QuickRecording",
                           "Save.QuickRecording.enable",     "Save.QuickRecording.whenConflict",
                           "Save.AutoSave"};
    const char* independent[] = {"System.Update.UpgradeMode", "System.Update.UpgradeMode.UpgradeType",
                                 "Appearance.ThemeFont", "Global Mouse.shotAndPin", "Mouse.Pin.mouseScale",
                                 "BIShortcut.velmo.17"};
    const char* plain[] = {"Save.QuickSave.showNotification", "Save.AutoSave.enable", "System.Language"};
    ConfStorage* store = ConfStorage::instance();
    for (const char* key : local) {
        EXPECT_TRUE(store->confMeta(QLatin1String(key))->flags & ConfStorage::FlagSystemLocal) << key;
    }
    for (const char* key : independent) {
        EXPECT_TRUE(store->confMeta(QLatin1String(key))->flags & ConfStorage::FlagSystemIndependent) << key;
    }
    for (const char* key : plain) {
        EXPECT_FALSE(store->confMeta(QLatin1String(key))->flags & (ConfStorage::FlagSystemIndependent |
                                                                    ConfStorage::FlagSystemLocal))
            << key;
    }
}

TEST_F(SettingsSchema, RunAsAdminExistsOnlyForAnAdministrator)
{
    const QString key = QStringLiteral("System.Run After Boot.RunAsAdmin");
    ConfStorage* store = ConfStorage::instance();
    EXPECT_EQ(store->contains(key), IsCurrentAdminUser());
    if (store->contains(key)) {
        EXPECT_TRUE(store->confMeta(key)->flags & ConfStorage::FlagSystemLocal);
    }
    EXPECT_FALSE(GlobalSettings::instance().system.runAsAdmin);
}

TEST_F(SettingsSchema, GlobalMouseArrayKeepsItsOwnOrder)
{
    GlobalSettings::GlobalMouse& m = GlobalSettings::instance().globalMouse;
    ConfStorage* store = ConfStorage::instance();
    store->set(QStringLiteral("Global Mouse.shotAndQuickSave"), 0x10000001);
    EXPECT_EQ(m.actions[5], 0x10000001);
    store->setToDefault(QStringLiteral("Global Mouse.shotAndQuickSave"), false);
    EXPECT_EQ(m.actions[5], 0);
}

TEST_F(SettingsSchema, ExportOfAllDefaultsIsEmpty)
{
    EXPECT_TRUE(ConfStorage::instance()->dumpConf(ConfStorage::DumpExport).isEmpty());
}

} // namespace

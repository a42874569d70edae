// The settings-window rows: label, editor kind, choice texts and stored values per key, the page
// order, and the change callbacks that act on something.
#include "ConfigTestSupport.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "base/GlobalSettings.h"
#include "config/SettingsGroups.h"
#include "configuration/ConfEditorFactory.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ZuvConfManage.h"
#include "style/FontUtils.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/ShellIntegration.h"
#include "utils/JuxLocalStorage.h"

#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using ZuvConf::ConfigItemWidget;
using ZuvConf::ConfItem;

namespace {

// Records which editor each row asks for, with the editor's arguments; makes no widget.
struct RecordedRow
{
    QString kind;
    QStringList texts;
    QList<int> values;
    int mouseKind = -1;
};

class RecordingFactory : public ZuvConf::ConfEditorFactory
{
public:
    ConfigItemWidget* createBoolRow(ConfItem* item, QWidget*) override { return record(item, "bool"); }
    ConfigItemWidget* createInt32Row(ConfItem* item, QWidget*) override { return record(item, "number"); }
    ConfigItemWidget* createColorRow(ConfItem* item, QWidget*) override { return record(item, "colour"); }
    ConfigItemWidget* createFontRow(ConfItem* item, QWidget*) override { return record(item, "font"); }
    ConfigItemWidget* createKeySequenceRow(ConfItem* item, QWidget*) override { return record(item, "keys"); }
    ConfigItemWidget* createComboboxRow(ConfItem* item, QWidget*, const QList<const char*>& texts,
                                        const QList<int>& values) override
    {
        RecordedRow& row = rows[item->getFullName()];
        row.kind = QStringLiteral("choice");
        QList<const char*> shown = texts;
        QList<int> stored = values;
        if (shown.isEmpty()) {
            // The row takes its choices from the item.
            shown = item->properties.value(QStringLiteral("ItemTextList")).value<QList<const char*>>();
            stored = item->properties.value(QStringLiteral("ItemValueList")).value<QList<int>>();
        }
        if (item->properties.value(QStringLiteral("MultiSelect")).toString() == QLatin1String("Flags")) {
            row.kind = QStringLiteral("flags");
        }
        for (int i = 0; i < shown.size(); ++i) {
            row.texts << QLatin1String(shown.at(i));
            // Without values of their own the choices store their position.
            row.values << (stored.isEmpty() ? i : stored.at(i));
        }
        return nullptr;
    }
    ConfigItemWidget* createStringComboboxRow(ConfItem* item, QWidget*, const QStringList& texts) override
    {
        rows[item->getFullName()] = {QStringLiteral("font list"), texts, {}, -1};
        return nullptr;
    }
    ConfigItemWidget* createMouseActionRow(ConfItem* item, QWidget*, int kind) override
    {
        rows[item->getFullName()] = {QStringLiteral("mouse"), {}, {}, kind};
        return nullptr;
    }
    ConfigItemWidget* createLanguageRow(ConfItem* item, QWidget*) override
    {
        return record(item, "language");
    }

    QMap<QString, RecordedRow> rows;

private:
    ConfigItemWidget* record(ConfItem* item, const char* kind)
    {
        rows[item->getFullName()].kind = QLatin1String(kind);
        return nullptr;
    }
};

struct RowCase
{
    const char* key;
    const char* label;
    const char* kind;
    QStringList texts;
    QList<int> values;
};

QList<RowCase> allExpectedRows();

// Pages in the order of their rows; "own" rows are made by the page's own widget.
QList<RowCase> expectedRows()
{
    QList<RowCase> rows = allExpectedRows();
    if (!IsCurrentAdminUser()) {
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const RowCase& c) {
                                      return QLatin1String(c.key) ==
                                             QLatin1String("System.Run After Boot.RunAsAdmin");
                                  }),
                   rows.end());
    }
    return rows;
}

QList<RowCase> allExpectedRows()
{
    const QStringList largeMediumSmall = {"Large", "Medium", "Small"};
    const QStringList trayTexts = {"No action",          "Screenshot",        "Pin To Screen",
                                   "Open Configuration", "Disable shortcuts", "Hide/Show all pin windows"};
    const QList<int> trayValues = {0, 1, 2, 4, 8, 16};
    const QStringList clickTexts = {"No Action", "Copy", "Detect text and copy", "Quick Save", "Save", "Pin"};
    const QList<int> clickValues = {16, 1, 5, 7, 6, 2};
    const QStringList scaleModes = {"Disable",        "Around the pointer",      "Around the center",     "Around the top left corner",
                                    "Around the top right corner", "Around the bottom left corner", "Around the bottom right corner"};
    return {
        {"System.Language", "Language", "language", {}, {}},
        {"System.IgnoreCopyMacros", "Ignore copy keystroke macros", "bool", {}, {}},
        {"System.Clipboard.CopyImageFileFormat",
         "Copy image as file",
         "choice",
         {"Disable", "Copy as PNG", "Copy as JPG", "Copy as WEBP", "Copy as BMP", "Copy as AVIF", "Auto"},
         {-1, 0, 1, 2, 3, 7, 4}},
        {"System.Text Recognition.OcrLayout",
         "Text layout",
         "choice",
         {"Auto", "Remove Line Breaks", "Multi Line"},
         {0, 1, 2}},
        {"System.Text Recognition.CopyTextConfirmation",
         "Show dialog when",
         "flags",
         {"Screenshot", "Copy Pin selected text", "Copy Pin all text"},
         {1, 2, 4}},
        {"System.Text Recognition.PunctuationProcessing",
         "Punctuation processing",
         "choice",
         {"No action", "Convert to half-width", "Convert to full-width"},
         {0, 1, 2}},
        {"System.Text Recognition.Language", "language", "own", {}, {}},
        {"System.Translate.Language", "language", "own", {}, {}},
        {"System.Text Recognition.RemoveSpaces", "Remove Spaces", "bool", {}, {}},
        {"System.Translate.TranslationMode",
         "Translation mode",
         "choice",
         {"Image to Text", "Image to Image"},
         {1, 2}},
        {"System.Translate.FallbackLanguage", "Enable fallback language", "own", {}, {}},
        {"System.Translate.TranslateKey", "Translate service", "own", {}, {}},
        {"System.Taskbar Tray.SingleClickAction", "Action On Single Click", "choice", trayTexts, trayValues},
        {"System.Taskbar Tray.DoubleClickAction", "Action On Double Click", "choice", trayTexts, trayValues},
        {"System.Taskbar Tray.MidClickAction", "Action On Middle Click", "choice", trayTexts, trayValues},
        {"System.Run After Boot", "Start automatically after boot", "bool", {}, {}},
        {"System.Explorer Context Menu",
         "Context menu mode",
         "choice",
         {"Image files only", "All files", "Disabled"},
         {1, 2, 0}},
        {"System.DesktopToolBar",
         "Desktop tool Bar display",
         "choice",
         {"Floating ball mode", "Toolbar mode", "Disabled"},
         {0, 1, 2}},
        // Present only for a user who may run the program elevated (filtered below).
        {"System.Run After Boot.RunAsAdmin", "Run as administrator", "own", {}, {}},
        {"System.Update.UpgradeMode", "Update Settings", "own", {}, {}},
        {"System.Network Proxy.NetworkProxy", "Network Proxy", "own", {}, {}},
        {"System.Share Analytics.UploadCrashInformation",
         "Automatically send usage statistics (no private data)",
         "bool",
         {},
         {}},

        {"Appearance.ThemeMode",
         "Theme Mode",
         "choice",
         {"Light mode", "Dark mode", "Follow the system"},
         {0, 1, 2}},
        {"Appearance.ThemeFont", "Theme Font", "font list", GetAvailableFontFamilies(), {}},
        {"Appearance.Theme Color", "Theme Color", "colour", {}, {}},
        {"Appearance.Lock Color", "Lock Pin Color", "colour", {}, {}},
        {"Appearance.Mask Color", "Unselected Area Color When Screenshot", "colour", {}, {}},
        {"Appearance.Mouse Penetration Color", "Shadow On Mouse Penetration", "colour", {}, {}},
        {"Appearance.TrayIcon", "Tray Icon", "own", {}, {}},
        {"Appearance.ToolBarIconSize",
         "Toolbar Icon Size",
         "choice",
         {"Small", "Medium", "Large"},
         {0, 1, 2}},
        {"Appearance.ColorDialogStyle", "Color selection box style", "choice", {"Classic", "Modern"}, {0, 1}},
        {"Appearance.SaveDialogStyle", "Save dialog style", "choice", {"Classic", "Modern"}, {0, 1}},
        {"Appearance.Screenshot.SelectionBorderWidth", "Selection border width", "number", {}, {}},
        {"Appearance.Screenshot.SelectionBorderColorMode", "Selection border color", "own", {}, {}},
        {"Appearance.Screenshot.AnchorDisplayMode",
         "Anchor point display",
         "choice",
         {"Disable", "Show four directions", "Show eight directions"},
         {0, 1, 2}},
        {"Appearance.Screenshot.ShowPresetSwitchAnimation",
         "Show selection box switching animation",
         "bool",
         {},
         {}},

        {"Screenshot.UIDetection",
         "Interface Element Detection",
         "choice",
         {"No Detection", "Only Window", "Detection Elements"},
         {0, 1, 2}},
        {"Screenshot.ElementDetectionPadding", "Element detection padding", "number", {}, {}},
        {"Screenshot.PolygonCornerRadius", "Polygon corner radius", "own", {}, {}},
        {"Screenshot.AutoDetectBoundaries",
         "Auto expand selection when clicking outside the selected area",
         "bool",
         {},
         {}},
        {"Screenshot.CursorCaptureType",
         "Display cursor",
         "choice",
         {"Default Display", "Default Hidden"},
         {0, 1}},
        {"Screenshot.ShowAuxiliaryTiming",
         "Show Auxiliary Lines",
         "choice",
         {"Do not show", "Press Alt to display", "Always show"},
         {0, 1, 2}},
        {"Screenshot.AuxiliaryItem",
         "Auxiliary lines",
         "flags",
         {"Mouse indicator line", "Selection center line", "Selection border line", "Magnifier",
          "Rule of thirds grid"},
         {1, 2, 4, 8, 16}},
        {"Screenshot.ShowInfoBar", "Show Info Bar", "bool", {}, {}},
        {"Screenshot.ShowMagnifying", "Show Magnifying", "bool", {}, {}},
        {"Screenshot.MagnifierContent",
         "Magnifying content",
         "flags",
         {"Grid lines", "Cross lines", "Center point line", "Screenshot Border", "Screenshot control point",
          "Mark", "Mark control line", "Mouse coordinate"},
         {1, 2, 4, 8, 16, 32, 64, 128}},
        {"Screenshot.MagnifierPower", "Magnifying power", "number", {}, {}},
        {"Screenshot.MagnifyingShortCutTips", "Magnifying glass showing shortcut tips", "bool", {}, {}},
        {"Screenshot.MagnifyingGridLinesColor", "Magnifying glass grid line color", "colour", {}, {}},
        {"Screenshot.MagnifierColorFormat", "Magnifying color format", "own", {}, {}},
        {"Screenshot.MagnifierSmoothZoom", "Smooth zoom magnifier content", "bool", {}, {}},
        {"Screenshot.ConfirmOnCloseByKey", "Confirmation required when closing via key", "bool", {}, {}},
        {"Screenshot.showShortCutTips", "Show shortcut tips", "bool", {}, {}},
        {"Screenshot.qrCodeDetect",
         "QR code detection mode",
         "choice",
         {"Completely Disable", "Manually Enable", "Auto Enable", "Directly Show Content"},
         {0, 1, 2, 3}},
        {"Screenshot.MaxHistoryScreenshotCount", "Number of historical screenshot", "number", {}, {}},
        {"Screenshot.MaxHistoryScreenshotAreasCount",
         "Number of historical screenshot areas",
         "number",
         {},
         {}},
        {"Screenshot.SaveAndCopy", "Pin and copy to clipboard", "bool", {}, {}},
        {"Screenshot.PasteAfterCopy", "Paste screenshot to input focus after copying", "bool", {}, {}},
        {"Screenshot.ScreenShotSoundTiming",
         "Sound effect playback timing",
         "flags",
         {"Start screenshot time", "Pin screenshot", "Copy screenshot", "Saved successfully", "Quick save"},
         {1, 2, 16, 4, 8}},
        {"Screenshot.ScreenshotLeftDoubleClickAction", "Left double-click action", "choice", clickTexts,
         clickValues},
        {"Screenshot.ScreenshotMidClickAction", "Middle click action", "choice", clickTexts, clickValues},
        {"Screenshot.ScreenshotWheelFunction",
         "Wheel function",
         "flags",
         {"Switching parent and child elements", "Resize selection"},
         {1, 2}},
        {"Screenshot.Long Screenshot.afterLongShotInitAction",
         "After entering the long screenshot",
         "choice",
         {"Do Not Start Screenshot Automatically", "Show Start/Stop Button", "Vertical Screenshot",
          "Horizontal Screenshot"},
         {0, 3, 1, 2}},
        {"Screenshot.Long Screenshot.AutoCrop", "Auto crop when scrolling direction changes", "bool", {}, {}},
        {"Screenshot.Long Screenshot.RespondToShortcuts", "Respond to shortcuts", "bool", {}, {}},
        {"Screenshot.ZoomOutOnCopy",
         "Copy high-DPI images reduced to",
         "choice",
         {"No reduction", "Reduced to 100%", "Reduced to 150%", "Reduced to 200%", "Reduced to 250%",
          "Reduced to 300%"},
         {0, 100, 150, 200, 250, 300}},
        {"Screenshot.AdjustmentFunctionButtons", "Adjustment of function buttons", "own", {}, {}},
        {"Screenshot.DisplaySecondaryButton", "Display secondary button area", "bool", {}, {}},
        {"JuxMovie.encode.exitRecordAfterEncode", "Exit recording after encoding", "bool", {}, {}},
        {"JuxMovie.record.dontShowRecordingWarning",
         "Don't show audio recording warning again",
         "bool",
         {},
         {}},
        {"EnableHardwareAcceleration", "Enable hardware acceleration", "own", {}, {}},
        {"JuxMovie.playback.mouse.smoothTrack", "Smooth mouse track", "bool", {}, {}},
        {"Screenshot.Dynamic Screenshot.JuxMovie.record.recordToolbarDisplayType",
         "Toolbar display mode when recording",
         "choice",
         {"Ask each time", "Always show", "Always hide in capture"},
         {0, 1, 2}},
        {"JuxMovie.playback.keyboard.maxHistoryCount", "Number of key history records", "number", {}, {}},
        {"JuxMovie.playback.keyboard.keepTime", "Key display time in seconds", "number", {}, {}},
        {"JuxMovie.playback.keyboard.maxContinueChar",
         "Maximum number of character keys to merge",
         "number",
         {},
         {}},
        {"JuxMovie.playback.mouse.simplifyAnimation", "Simplify mouse animations", "bool", {}, {}},

        {"Pin.PinSupportedType",
         "Supported pin types",
         "flags",
         {"Image", "Text", "File", "Color", "Latex Formula"},
         {1, 2, 4, 8, 16}},
        {"Pin.restoreUnclosedOnStartup", "Restore unclosed pin on startup", "bool", {}, {}},
        {"Pin.defalutTextSelectable", "Text is selectable by default", "bool", {}, {}},
        {"Pin.LockType",
         "Prohibited operations when locked",
         "flags",
         {"Disable move", "Disable close by click", "Disable close by key", "Disable accept drag"},
         {1, 2, 4, 8}},
        {"Pin.showLockTips", "Show Locked Tips", "bool", {}, {}},
        {"Pin.showMenuShortcut", "Show Menu Shortcut", "bool", {}, {}},
        {"Pin.PinPosition",
         "Pin display position",
         "choice",
         {"Screenshot location", "Mouse location", "Primary screen center", "Mouse screen center"},
         {0, 1, 2, 3}},
        {"Pin.restorePinRange",
         "Order of Restore Pin",
         "choice",
         {"Sort by closure time", "Sort by creation time"},
         {0, 1}},
        {"Pin.ConfirmationFlags",
         "Secondary confirmation required",
         "flags",
         {"Close pin via key", "Destroy pin via key", "Close pin via mouse", "Destroy pin via mouse"},
         {1, 2, 4, 8}},
        {"Pin.ShowWindowShadow", "Show Window Shadow", "bool", {}, {}},
        {"Pin.MaxHistoryCount", "Number of historical pin retained", "number", {}, {}},
        {"Pin.DefaultTransparency", "Pin window default opacity", "number", {}, {}},
        {"Pin.WheelScaleStep", "Zoom step size using scroll wheel (%)", "number", {}, {}},
        {"Pin.WheelScaleStepFine", "Fine-tune zoom step size using scroll wheel (%)", "number", {}, {}},
        {"Pin.WheelOpacityStep", "Step of wheel to adjust the opacity (%)", "number", {}, {}},
        {"Pin.maxOpacityMousePenetration",
         "Opacity reduced with mouse penetration enabled",
         "number",
         {},
         {}},
        {"Pin.showMouseThroughToolBar", "Show toolbar when mouse penetration enabled", "own", {}, {}},
        {"Pin.MouseWheelScaleMode", "Mouse wheel zoom mode", "choice", scaleModes, {0, 1, 2, 3, 4, 5, 6}},
        {"Pin.MidButtonScaleMode", "Middle button zoom mode", "choice", scaleModes, {0, 1, 2, 3, 4, 5, 6}},
        {"Pin.resizeByMouseOnBorder", "Use borders to control window size", "bool", {}, {}},
        {"Pin.ActionOnRepeatPin",
         "When repeating pin",
         "choice",
         {"No Action", "Shake the pin", "Restore the last closed pin", "Repeat pin"},
         {0, 1, 2, 3}},
        {"Pin.ActionOnReplace",
         "When the pin is replaced",
         "choice",
         {"No Action", "Close source pin", "Destroy source pin"},
         {0, 1, 2}},
        {"Pin.TitlePosition", "Title position", "choice", {"Bottom center", "Top center"}, {0, 1}},
        {"Pin.SaveCopyImageType",
         "Image type when saving or copying",
         "choice",
         {"Displayed Image", "Original image"},
         {0, 1}},
        {"Pin.staysOnTop", "Pin window stays on top", "bool", {}, {}},
        {"Pin.showTaskbarIconWhenUnpinned",
         "Show taskbar icon when pin is unpinned from top",
         "bool",
         {},
         {}},
        {"Pin.fitToScreen", "Auto shrink when Pin is too large", "bool", {}, {}},
        {"Pin.hideOthersOnShake", "Hide other pins when shaking", "bool", {}, {}},
        {"Pin.keepOtherPinsHiddenOnNewPin", "Keep other pins hidden when creating a new pin", "bool", {}, {}},
        {"Pin.enableWheelZoomInRoiMode", "Enable wheel zoom in thumbnail mode", "bool", {}, {}},
        {"Pin.textSelectableInRoiMode", "Text selectable in thumbnail mode", "bool", {}, {}},
        {"Pin.thumbnailZoomMode",
         "Thumbnail zoom mode",
         "choice",
         {"Scale thumbnail and content", "Scale content only"},
         {0, 1}},
        {"Pin.Image.transparentLayer",
         "Transparent layer processing by default",
         "choice",
         {"Ignore Mouse", "Accepting Mouse", "Checkerboard Image"},
         {0, 1, 2}},
        {"Pin.Image.smoothZoom", "Smooth zoom", "bool", {}, {}},
        {"Pin.Image.ShowTextPopupMenu", "Show text menu", "bool", {}, {}},
        {"Pin.Image.TextHighlightColors", "Text highlight colors", "own", {}, {}},
        {"Pin.Text.pinTextMaxTextWidth", "Plain text max width", "number", {}, {}},
        {"Pin.Text.pinTextMaxTextPadding", "Text padding", "number", {}, {}},
        {"Pin.Text.DoubleClickSelection",
         "Double-click pin text selection",
         "choice",
         {"Paragraph", "Single line"},
         {0, 1}},
        {"Pin.Text.DisplayHtmlStyle", "Display HTML style", "bool", {}, {}},
        {"Pin.Text.pinHtmlMaxWidth", "HTML max width", "number", {}, {}},
        {"Pin.Text.AdptiveDPI", "Adaptive screen DPI", "bool", {}, {}},
        {"Pin.Text.Font", "Text font", "font", {}, {}},
        {"Pin.Text.Color", "Text color", "colour", {}, {}},
        {"Pin.Text.BackgroudColor", "Background color", "colour", {}, {}},
        {"Pin.Text.longTextWarning", "Confirmation is required when pin long text", "bool", {}, {}},

        {"Save.SaveQuality", "Save image quality (0-100)", "number", {}, {}},
        {"Save.AfterSaveActions", "After Manual/Quick Save", "flags", {"Copy File", "Copy Path"}, {1, 2}},
        {"Save.WriteExif", "Write EXIF information when copying/saving", "bool", {}, {}},

        {"Mark.UseTheSameColorForAllTools", "Use the same color for all tools", "own", {}, {}},
        {"Mark.MarkSecondaryEditing",
         "Mark secondary editing",
         "choice",
         {"Disable", "Enable", "Completely Disable", "Only Text Annotation Available"},
         {0, 1, 2, 4}},
        {"Mark.QuicklySetMarkRect", "Quick setting mark", "choice", {"Disable", "Enable"}, {0, 1}},
        {"Mark.PencilCursorType",
         "Pencil cursor type",
         "choice",
         {"Cross and circle", "Cross", "Circle"},
         {3, 1, 2}},
        {"Mark.MaxPencilWidth", "Pencil maximum width", "number", {}, {}},
        {"Mark.rememberLastToolInPin", "Remember the last used annotation tool in pin", "bool", {}, {}},
        {"Mark.rememberLastToolInScreenShot",
         "Remember the last used annotation tool in screenshots",
         "bool",
         {},
         {}},
        {"Mark.LimitContentToSelection", "Limit annotation content to the selection", "bool", {}, {}},
        {"Mark.AdjustmentMarkButtons", "Adjustment of mark buttons", "own", {}, {}},
        {"Mark.DisableMouseWheelAdjustTool",
         "Disable mouse wheel to adjust annotation tools",
         "bool",
         {},
         {}},
        {"Mark.QuickMarkPadding", "Quick mark padding", "number", {}, {}},
        {"Mark.Geometry.controlPointDisplay",
         "Display of rounded corner control points",
         "choice",
         {"not shown", "Keeps showing", "Displayed when mouse is hovered"},
         {0, 1, 2}},
        {"Mark.Serial.autoUpdateSerialItemWhenDelteSerialItem",
         "Modify other item when deleting serial item",
         "bool",
         {},
         {}},
        {"Mark.Serial.startFromZero", "Serial number starts from 0 by default", "bool", {}, {}},
        {"Mark.Serial.globalCounting", "Global serial numbering", "bool", {}, {}},
        {"Mark.Serial.outlineColorMode", "Serial foreground color", "own", {}, {}},
        {"Mark.Serial.textSizeLevel", "Serial text size", "choice", largeMediumSmall, {0, 1, 2}},
        {"Mark.Serial.arrowSizeLevel", "Serial arrow size", "choice", largeMediumSmall, {0, 1, 2}},
        {"Mark.Pencil.pencilShiftMode",
         "Pencil drawing mode while holding down shift",
         "choice",
         {"free angle straight line", "Align to 45 degree straight line", "Align to 30 degree straight line",
          "Align to 15 degree straight line", "Align to 10 degree straight line",
          "Align to 5 degree straight line"},
         {0, 1, 2, 3, 4, 5}},
        {"Mark.Pencil.smoothHandwriting", "Smooth handwriting", "bool", {}, {}},
        {"Mark.Broken line.brokenLineJoinStyle",
         "Broken line join style",
         "choice",
         {"Rounded corner", "Sharp corner (Miter)"},
         {1, 0}},
        {"Mark.Broken line.brokenLineCapStyle",
         "Broken line cap style",
         "choice",
         {"Rounded cap", "Square cap"},
         {1, 0}},
        {"Mark.Arrow.disableArrowDoubleClickComment",
         "Double-click arrow to disable comment",
         "bool",
         {},
         {}},
        {"Mark.Arrow.disableArrowCurveControlPoint", "Hide curve control points", "bool", {}, {}},
        {"Mark.Highlighter.defaultMode",
         "Default mode",
         "choice",
         {"Any-angle mode", "Eight-direction mode"},
         {0, 1}},
        {"Mark.Text.textAutoLineWrap",
         "Automatic line wrap mode",
         "choice",
         {"No Wrapping", "Anywhere Wrapping", "Word Boundary or Anywhere Wrapping"},
         {0, 3, 4}},
        {"Mark.Eraser.eraserReEditing", "Eraser enables secondary editing", "bool", {}, {}},
        {"Mark.Auto Mosaic.autoProcessPrivacyMosaic", "Automatically process privacy mosaic", "bool", {}, {}},
        {"Mark.Watermark.autoAddWatermarkInScreenShot",
         "Automatically add watermark when taking screenshot",
         "bool",
         {},
         {}},

        {"Shortcuts/Actions.disableOnGameFullScreen",
         "Disable shortcuts when in full-screen games",
         "bool",
         {},
         {}},
        {"Built-in Shortcut.MixingKeypadMainKeyboard", "Mixing keypad and main keyboard", "bool", {}, {}},
    };
}

struct MouseCase
{
    const char* key;
    const char* label;
    int kind;
};

QList<MouseCase> expectedMouseRows()
{
    return {
        {"Mouse.Pin.mouseScale", "Scale", 0},
        {"Mouse.Pin.mouseScaleFineTune", "Fine-tune scale", 0},
        {"Mouse.Pin.mouseOpacity", "Adjust transparency", 0},
        {"Mouse.Pin.mouseClose", "Close", 1},
        {"Mouse.Pin.mouseCopyAndClose", "Copy content and close", 1},
        {"Mouse.Pin.mouseDestory", "Destroy", 1},
        {"Mouse.Pin.mouseReset", "Reset", 1},
        {"Mouse.Pin.selectRoiRegion", "Select thumbnail region", 2},
        {"Mouse.Pin.mouseRoi", "Thumbnail", 1},
        {"Mouse.Pin.moveRoiRegion", "Move thumbnail region", 2},
        {"Mouse.Pin.mouseCopy", "Copy content", 1},
        {"Mouse.Pin.mouseCopyText", "Copy Text", 1},
        {"Mouse.Pin.mouseMenu", "Menu", 1},
        {"Mouse.Pin.mouseMarkBar", "Markup Toolbar", 1},
        {"Mouse.Pin.mouseAdjust", "Adjustment", 2},
        {"Mouse.Pin.mouseAdjustWithoutFloatLayer", "Ignore OCR adjustment", 2},
        {"Mouse.Pin.mouseDragContent", "Drag content", 2},
        {"Mouse.Pin.mouseMultiSelect", "Multi-select", 1},
        {"Global Mouse.shotAndPin", "Screenshot and pin", 2},
        {"Global Mouse.shotAndCopy", "Screenshot and copy", 2},
        {"Global Mouse.shotAndCopyOcr", "Screenshot and copy text", 2},
        {"Global Mouse.shotAndQuickSave", "Screenshot and quick save", 2},
        {"Global Mouse.shotAndTranslate", "Screenshot and translate", 2},
        {"Global Mouse.shotAndEdit", "Screenshot and edit", 2},
        {"Global Mouse.shotAndSave", "Screenshot and save", 2},
        {"Global Mouse.shotAndLongShot", "Long shot", 2},
        {"Global Mouse.shotAndGifShot", "GIF shot", 2},
    };
}

// The page a row's key belongs to: its first part, but the recorder's rows keep the recorder's
// keys on the screenshot page.
QString pageOf(const QString& key)
{
    if (key.startsWith(QLatin1String("JuxMovie.")) || key == QLatin1String("EnableHardwareAcceleration")) {
        return QStringLiteral("Screenshot");
    }
    return key.section(QLatin1Char('.'), 0, 0);
}

ConfItem* findItem(const QString& key)
{
    ZuvConf::ZuvConfManage* manage = ZuvConf::ZuvConfManage::instance();
    for (ConfItem* item : manage->getConfItemList(pageOf(key))) {
        if (item->getFullName() == key) {
            return item;
        }
    }
    return nullptr;
}

// Rows with editors of their own; `first` ones stand before the table's rows of their page, the
// others after them.
struct OwnRowCase
{
    const char* key;
    const char* label;
    bool first;
};

QList<OwnRowCase> expectedOwnRows()
{
    return {
        {"Shortcuts/Actions.Global Shortcuts", "Shortcuts/Actions", true},
        {"Built-in Shortcut.Built-in Shortcut", "Built-in Shortcut", true},
        {"Save.ManualSave", "Manual save", false},
        {"Save.QuickSave", "Quick save", false},
        {"Save.QuickRecording", "Quick Recording", false},
        {"Save.AutoSave", "Auto save", false},
        {"Global Mouse.displayMaskOnShot", "Show Mask when using Global Mouse Screenshot", false},
        {"Global Mouse.ignoreProcessList", "Ignore Process List", false},
    };
}

class SettingsRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        ZuvConf::ConfEditorFactory::install(&factory);
    }
    void TearDown() override { ZuvConf::ConfEditorFactory::install(nullptr); }

    RecordedRow rowOf(ConfItem* item)
    {
        item->widgetCreateFunc()(item, nullptr);
        return factory.rows.value(item->getFullName());
    }

    RecordingFactory factory;
};

TEST_F(SettingsRows, EachRowHasItsLabelEditorAndChoices)
{
    for (const RowCase& c : expectedRows()) {
        ConfItem* item = findItem(QLatin1String(c.key));
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_STREQ(item->desc(), c.label) << c.key;
        if (QLatin1String(c.kind) == QLatin1String("own")) {
            const std::unique_ptr<QWidget> own(item->widgetCreateFunc()(item, nullptr));
            EXPECT_NE(own, nullptr) << c.key;
            continue;
        }
        const RecordedRow row = rowOf(item);
        EXPECT_EQ(row.kind, QLatin1String(c.kind)) << c.key;
        EXPECT_EQ(row.texts, c.texts) << c.key;
        EXPECT_EQ(row.values, c.values) << c.key;
    }
}

TEST_F(SettingsRows, OwnRowsMakeTheirPagesWithoutTheStandardEditors)
{
    for (const OwnRowCase& c : expectedOwnRows()) {
        ConfItem* item = findItem(QLatin1String(c.key));
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_STREQ(item->desc(), c.label) << c.key;
        ASSERT_TRUE(item->widgetCreateFunc()) << c.key;
        std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, nullptr));
        EXPECT_NE(row, nullptr) << c.key;
        EXPECT_FALSE(factory.rows.contains(item->getFullName())) << c.key;
    }
}

TEST_F(SettingsRows, MouseRowsOfferTheirGestureKind)
{
    for (const MouseCase& c : expectedMouseRows()) {
        ConfItem* item = findItem(QLatin1String(c.key));
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_STREQ(item->desc(), c.label) << c.key;
        const RecordedRow row = rowOf(item);
        EXPECT_EQ(row.kind, QStringLiteral("mouse")) << c.key;
        EXPECT_EQ(row.mouseKind, c.kind) << c.key;
        // Only the global gestures insist on a modifier key.
        EXPECT_EQ(item->properties.value(QStringLiteral("ModifierRequired")).toBool(),
                  QLatin1String(c.key).startsWith(QLatin1String("Global Mouse.")))
            << c.key;
    }
}

TEST_F(SettingsRows, PagesListTheirRowsInTableOrder)
{
    QMap<QString, QStringList> expected;
    for (const RowCase& c : expectedRows()) {
        expected[pageOf(QLatin1String(c.key))] << QLatin1String(c.key);
    }
    for (const MouseCase& c : expectedMouseRows()) {
        expected[QString::fromLatin1(c.key).section(QLatin1Char('.'), 0, 0)] << QLatin1String(c.key);
    }
    for (const OwnRowCase& c : expectedOwnRows()) {
        QStringList& page = expected[QString::fromLatin1(c.key).section(QLatin1Char('.'), 0, 0)];
        if (c.first) {
            page.prepend(QLatin1String(c.key));
        } else {
            page << QLatin1String(c.key);
        }
    }
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        QStringList actual;
        for (ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(it.key())) {
            actual << item->getFullName();
        }
        EXPECT_EQ(actual, it.value()) << qPrintable(it.key());
    }
}

TEST_F(SettingsRows, CursorRowNamesTheToggleKey)
{
    ConfItem* item = findItem(QStringLiteral("Screenshot.CursorCaptureType"));
    ASSERT_NE(item, nullptr);
    BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    const QKeySequence before = shortcuts->getShortcut(19);
    shortcuts->findItem(19)->setShortcut(QKeySequence(Qt::Key_F7));
    EXPECT_EQ(item->descText(), QStringLiteral("Display cursor (Press F7 to toggle)"));
    shortcuts->findItem(19)->setShortcut(QKeySequence());
    EXPECT_EQ(item->descText(), QStringLiteral("Display cursor"));
    shortcuts->findItem(19)->setShortcut(before);
}

TEST_F(SettingsRows, NumberRowsCarryTheirBounds)
{
    const struct
    {
        const char* key;
        int minValue;
        int maxValue;
    } cases[] = {
        {"Mark.MaxPencilWidth", 0, 999},
        {"Mark.QuickMarkPadding", 0, 999},
        {"Appearance.Screenshot.SelectionBorderWidth", 0, 20},
        {"Save.SaveQuality", 0, 100},
        {"Screenshot.ElementDetectionPadding", 0, 999},
        {"Screenshot.PolygonCornerRadius", 0, 10},
        {"Screenshot.MagnifierPower", 1, 100},
        {"Screenshot.MaxHistoryScreenshotCount", 0, 99999},
        {"Screenshot.MaxHistoryScreenshotAreasCount", 0, 99999},
        {"JuxMovie.playback.keyboard.maxHistoryCount", 1, 10},
        {"JuxMovie.playback.keyboard.keepTime", 1, 10},
        {"JuxMovie.playback.keyboard.maxContinueChar", 1, 50},
        {"Pin.MaxHistoryCount", 0, 99999},
        {"Pin.DefaultTransparency", 10, 100},
        {"Pin.WheelScaleStep", 1, 100},
        {"Pin.WheelScaleStepFine", 1, 100},
        {"Pin.WheelOpacityStep", 1, 100},
        {"Pin.maxOpacityMousePenetration", 10, 100},
        {"Pin.Text.pinTextMaxTextWidth", 32, 9999},
        {"Pin.Text.pinTextMaxTextPadding", 0, 100},
        {"Pin.Text.pinHtmlMaxWidth", 32, 9999},
    };
    for (const auto& c : cases) {
        ConfItem* item = findItem(QLatin1String(c.key));
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(item->properties.value(QStringLiteral("MinValue")).toInt(), c.minValue) << c.key;
        EXPECT_EQ(item->properties.value(QStringLiteral("MaxValue")).toInt(), c.maxValue) << c.key;
    }
}

TEST_F(SettingsRows, PagesWithoutRestoreButtonCarryTheirFlag)
{
    ZuvConf::ZuvConfManage* manage = ZuvConf::ZuvConfManage::instance();
    ASSERT_NE(manage->getMajorConfItemByName(QStringLiteral("Built-in Shortcut")), nullptr);
    EXPECT_EQ(manage->getMajorConfItemByName(QStringLiteral("Built-in Shortcut"))->flags, 1);
    ASSERT_NE(manage->getMajorConfItemByName(QStringLiteral("About")), nullptr);
    EXPECT_EQ(manage->getMajorConfItemByName(QStringLiteral("About"))->flags, 4);
}

class SettingsCallbacks : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        setGlobalMouseConfApplier(nullptr);
        ConfStorage* store = ConfStorage::instance();
        for (const char* key :
             {"Mark.Serial.globalCounting", "Appearance.ToolBarIconSize", "Global Mouse.displayMaskOnShot",
              "Global Mouse.ignoreProcessList", "Global Mouse.shotAndSave"}) {
            store->setToDefault(QLatin1String(key), false);
        }
        JuxStyleTheme::instance()->setIconSizeScale(1.0);
    }
};

TEST_F(SettingsCallbacks, SwitchingGlobalSerialNumberingOffForgetsTheIndex)
{
    ConfStorage* store = ConfStorage::instance();
    const QString key = QStringLiteral("Mark.Serial.globalCounting");
    const QString index = QStringLiteral("Mark.Serial.GlobalSerialIndex");
    store->set(key, true);
    LocalStorage.set(index, 7);
    store->set(key, true); // unchanged value: nothing happens
    EXPECT_TRUE(LocalStorage.contains(index));
    store->set(key, false);
    EXPECT_FALSE(LocalStorage.contains(index));
    LocalStorage.set(index, 3);
    store->set(key, true); // switching on keeps whatever is there
    EXPECT_TRUE(LocalStorage.contains(index));
    LocalStorage.remove(index);
}

TEST_F(SettingsCallbacks, ToolBarIconSizeSetsTheIconScaleAtOnce)
{
    const struct
    {
        int size;
        double scale;
    } cases[] = {{0, 0.8}, {2, 1.2}, {1, 1.0}, {7, 1.0}, {0, 0.8}, {-1, 1.0}};
    for (const auto& c : cases) {
        ConfStorage::instance()->set(QStringLiteral("Appearance.ToolBarIconSize"), c.size);
        EXPECT_DOUBLE_EQ(JuxStyleTheme::instance()->iconSizeScale(), c.scale) << c.size;
    }
}

TEST_F(SettingsCallbacks, GestureChangesReapplyTheWholeSet)
{
    int applied = 0;
    setGlobalMouseConfApplier([&applied] { ++applied; });
    ConfStorage* store = ConfStorage::instance();
    store->set(QStringLiteral("Global Mouse.shotAndSave"), 0x10000100);
    EXPECT_EQ(applied, 1);
    store->set(QStringLiteral("Global Mouse.ignoreProcessList"), QStringLiteral("game.exe"));
    EXPECT_EQ(applied, 2);
    // The mask option is read at the next gesture; nothing is re-applied.
    store->set(QStringLiteral("Global Mouse.displayMaskOnShot"), true);
    EXPECT_EQ(applied, 2);
}

} // namespace

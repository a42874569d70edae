// The settings groups of taking pictures: the screenshot, the recorder, saving and annotating.
#include "config/SettingsGroups.h"

#include "actions/BuiltInShortcutManage.h"
#include "base/GlobalSettings.h"
#include "config/ConfWidgetAutoSave.h"
#include "config/ConfWidgetManualSave.h"
#include "config/ConfWidgetQuickRecording.h"
#include "config/ConfWidgetQuickSave.h"
#include "config/ConfigurationIO.h"
#include "config/SettingsGroupRows.h"
#include "config/pages/ColorFormatListWidget.h"
#include "config/pages/ConfActionGroupEdit.h"
#include "config/pages/ConfWidgetColorPalette.h"
#include "config/pages/ConfWidgetHardwareAcceleration.h"
#include "config/pages/ConfWidgetIntSlider.h"
#include "config/pages/ConfWidgetSerialOutlineColor.h"
#include "editor/InitMarkEdit.h"
#include "movie/config/JuxMovieConfig.h"
#include "style/FontUtils.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QStandardPaths>

using namespace SettingsGroupRows;

namespace {

QString desktopFolder()
{
    return QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

} // namespace

void InitScreenshotConf()
{
    GlobalSettings::Screenshot& s = GlobalSettings::instance().screenshot;
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot"));
    const QString g = major + QLatin1Char('.');
    // Changed through the selection info bar's setters; no row.
    reg(g + "enableRoundRect", &s.enableRoundRect);
    reg(g + "roundRectRatio", &s.roundRectRatio);
    reg(g + "SizeUnit", &s.sizeUnit);
    reg(g + "SizeDisplayItems", &s.sizeDisplayItems);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Interface Element Detection"),
              {QT_TRANSLATE_NOOP("QObject", "No Detection"), QT_TRANSLATE_NOOP("QObject", "Only Window"),
               QT_TRANSLATE_NOOP("QObject", "Detection Elements")},
              {0, 1, 2}, &s.uiDetection, major, QStringLiteral("UIDetection"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Element detection padding"), &s.elementDetectionPadding, 0, 999,
              major, QStringLiteral("ElementDetectionPadding"));
    {
        ZuvConf::ConfItem* item = manage()->addConfInt32(
            QT_TRANSLATE_NOOP("QObject", "Polygon corner radius"), &s.polygonCornerRadius, major,
            QStringLiteral("PolygonCornerRadius"), QString(), ConfWidgetIntSlider::create);
        item->properties.insert(QStringLiteral("MinValue"), 0);
        item->properties.insert(QStringLiteral("MaxValue"), 10);
    }
    boolRow(QT_TRANSLATE_NOOP("QObject", "Auto expand selection when clicking outside the selected area"),
            &s.autoDetectBoundaries, major, QStringLiteral("AutoDetectBoundaries"));
    {
        ZuvConf::ConfParams params;
        params.majorName = major;
        params.secondName = QStringLiteral("CursorCaptureType");
        params.bindToStorage = true;
        params.desc = QT_TRANSLATE_NOOP("QObject", "Display cursor");
        // The label names the key that toggles the cursor, as it is when the label is shown.
        params.descTextFunc = [] {
            const QString keys = BuiltInShortcutManage::instance()->getShortcutText(19);
            return keys.isEmpty()
                       ? QCoreApplication::translate("QObject", "Display cursor")
                       : QCoreApplication::translate("QObject", "Display cursor (Press %1 to toggle)")
                             .arg(keys);
        };
        params.properties.insert(
            QStringLiteral("ItemTextList"),
            QVariant::fromValue(QList<const char*>{QT_TRANSLATE_NOOP("QObject", "Default Display"),
                                                   QT_TRANSLATE_NOOP("QObject", "Default Hidden")}));
        params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(QList<int>{0, 1}));
        manage()->addConfInt32WithCombobox(&s.cursorCaptureType, params);
    }
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Show Auxiliary Lines"),
              {QT_TRANSLATE_NOOP("QObject", "Do not show"),
               QT_TRANSLATE_NOOP("QObject", "Press Alt to display"),
               QT_TRANSLATE_NOOP("QObject", "Always show")},
              {0, 1, 2}, &s.showAuxiliaryTiming, major, QStringLiteral("ShowAuxiliaryTiming"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Auxiliary lines"),
             {QT_TRANSLATE_NOOP("QObject", "Mouse indicator line"),
              QT_TRANSLATE_NOOP("QObject", "Selection center line"),
              QT_TRANSLATE_NOOP("QObject", "Selection border line"),
              QT_TRANSLATE_NOOP("QObject", "Magnifier"), QT_TRANSLATE_NOOP("QObject", "Rule of thirds grid")},
             {1, 2, 4, 8, 16}, &s.auxiliaryItem, major, QStringLiteral("AuxiliaryItem"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Info Bar"), &s.showInfoBar, major,
            QStringLiteral("ShowInfoBar"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Magnifying"), &s.showMagnifying, major,
            QStringLiteral("ShowMagnifying"));
    flagsRow(
        QT_TRANSLATE_NOOP("QObject", "Magnifying content"),
        {QT_TRANSLATE_NOOP("QObject", "Grid lines"), QT_TRANSLATE_NOOP("QObject", "Cross lines"),
         QT_TRANSLATE_NOOP("QObject", "Center point line"), QT_TRANSLATE_NOOP("QObject", "Screenshot Border"),
         QT_TRANSLATE_NOOP("QObject", "Screenshot control point"), QT_TRANSLATE_NOOP("QObject", "Mark"),
         QT_TRANSLATE_NOOP("QObject", "Mark control line"), QT_TRANSLATE_NOOP("QObject", "Mouse coordinate")},
        {1, 2, 4, 8, 16, 32, 64, 128}, &s.magnifierContent, major, QStringLiteral("MagnifierContent"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Magnifying power"), &s.magnifierPower, 1, 100, major,
              QStringLiteral("MagnifierPower"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Magnifying glass showing shortcut tips"), &s.magnifyingShortCutTips,
            major, QStringLiteral("MagnifyingShortCutTips"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Magnifying glass grid line color"),
                            &s.magnifyingGridLinesColor, major, QStringLiteral("MagnifyingGridLinesColor"));
    manage()->addConfQString(QT_TRANSLATE_NOOP("QObject", "Magnifying color format"), &s.magnifierColorFormat,
                             major, QStringLiteral("MagnifierColorFormat"), QString(),
                             ColorFormatListWidget::create);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Smooth zoom magnifier content"), &s.magnifierSmoothZoom, major,
            QStringLiteral("MagnifierSmoothZoom"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Confirmation required when closing via key"),
            &s.confirmOnCloseByKey, major, QStringLiteral("ConfirmOnCloseByKey"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show shortcut tips"), &s.showShortCutTips, major,
            QStringLiteral("showShortCutTips"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "QR code detection mode"),
              {QT_TRANSLATE_NOOP("QObject", "Completely Disable"),
               QT_TRANSLATE_NOOP("QObject", "Manually Enable"), QT_TRANSLATE_NOOP("QObject", "Auto Enable"),
               QT_TRANSLATE_NOOP("QObject", "Directly Show Content")},
              {0, 1, 2, 3}, &s.qrCodeDetect, major, QStringLiteral("qrCodeDetect"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Number of historical screenshot"), &s.maxHistoryScreenshotCount,
              0, 99999, major, QStringLiteral("MaxHistoryScreenshotCount"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Number of historical screenshot areas"),
              &s.maxHistoryScreenshotAreasCount, 0, 99999, major,
              QStringLiteral("MaxHistoryScreenshotAreasCount"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Pin and copy to clipboard"), &s.saveAndCopy, major,
            QStringLiteral("SaveAndCopy"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Paste screenshot to input focus after copying"), &s.pasteAfterCopy,
            major, QStringLiteral("PasteAfterCopy"));
    // Capture back ends of one system only; the keys keep their defaults here.
    reg(g + "Screenshot mode", &s.screenshotMode);
    reg(g + "HDRScreenshotFilter", &s.hdrScreenshotFilter);
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Sound effect playback timing"),
             {QT_TRANSLATE_NOOP("QObject", "Start screenshot time"),
              QT_TRANSLATE_NOOP("QObject", "Pin screenshot"), QT_TRANSLATE_NOOP("QObject", "Copy screenshot"),
              QT_TRANSLATE_NOOP("QObject", "Saved successfully"), QT_TRANSLATE_NOOP("QObject", "Quick save")},
             {1, 2, 16, 4, 8}, &s.screenShotSoundTiming, major, QStringLiteral("ScreenShotSoundTiming"));
    const QList<const char*> clickTexts = {QT_TRANSLATE_NOOP("QObject", "No Action"),
                                           QT_TRANSLATE_NOOP("QObject", "Copy"),
                                           QT_TRANSLATE_NOOP("QObject", "Detect text and copy"),
                                           QT_TRANSLATE_NOOP("QObject", "Quick Save"),
                                           QT_TRANSLATE_NOOP("QObject", "Save"),
                                           QT_TRANSLATE_NOOP("QObject", "Pin")};
    const QList<int> clickValues = {16, 1, 5, 7, 6, 2};
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Left double-click action"), clickTexts, clickValues,
              &s.leftDoubleClickAction, major, QStringLiteral("ScreenshotLeftDoubleClickAction"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Middle click action"), clickTexts, clickValues, &s.midClickAction,
              major, QStringLiteral("ScreenshotMidClickAction"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Wheel function"),
             {QT_TRANSLATE_NOOP("QObject", "Switching parent and child elements"),
              QT_TRANSLATE_NOOP("QObject", "Resize selection")},
             {1, 2}, &s.wheelFunction, major, QStringLiteral("ScreenshotWheelFunction"));
    const QString longShot = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Long Screenshot"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "After entering the long screenshot"),
              {QT_TRANSLATE_NOOP("QObject", "Do Not Start Screenshot Automatically"),
               QT_TRANSLATE_NOOP("QObject", "Show Start/Stop Button"),
               QT_TRANSLATE_NOOP("QObject", "Vertical Screenshot"),
               QT_TRANSLATE_NOOP("QObject", "Horizontal Screenshot")},
              {0, 3, 1, 2}, &s.afterLongShotInitAction, major, longShot,
              QStringLiteral("afterLongShotInitAction"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Auto crop when scrolling direction changes"), &s.longShotAutoCrop,
            major, longShot, QStringLiteral("AutoCrop"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Respond to shortcuts"), &s.longShotRespondToShortcuts, major,
            longShot, QStringLiteral("RespondToShortcuts"));
    choiceRow(
        QT_TRANSLATE_NOOP("QObject", "Copy high-DPI images reduced to"),
        {QT_TRANSLATE_NOOP("QObject", "No reduction"), QT_TRANSLATE_NOOP("QObject", "Reduced to 100%"),
         QT_TRANSLATE_NOOP("QObject", "Reduced to 150%"), QT_TRANSLATE_NOOP("QObject", "Reduced to 200%"),
         QT_TRANSLATE_NOOP("QObject", "Reduced to 250%"), QT_TRANSLATE_NOOP("QObject", "Reduced to 300%")},
        {0, 100, 150, 200, 250, 300}, &s.zoomOutOnCopy, major, QStringLiteral("ZoomOutOnCopy"));
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Adjustment of function buttons"),
                          &GlobalSettings::instance().placeholder, major,
                          QStringLiteral("AdjustmentFunctionButtons"), QString(),
                          ConfActionGroupEdit::createFunctionButtons);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Display secondary button area"), &s.displaySecondaryButton, major,
            QStringLiteral("DisplaySecondaryButton"));
    InitRecordConf();
}

namespace {

// A row of the recorder's record under its own key, in the screenshot page's recording section.
ZuvConf::ConfParams recordRowParams(const char* label, const char* key)
{
    ZuvConf::ConfParams params;
    params.fullName = QLatin1String(key);
    params.majorName = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot"));
    params.secondName = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Dynamic Screenshot"));
    params.thirdName = params.fullName;
    params.bindToStorage = true;
    params.desc = label;
    return params;
}

ZuvConf::ConfItem* recordNumberRow(const char* label, const char* key, int* variable, int minValue,
                                   int maxValue)
{
    ZuvConf::ConfItem* item = manage()->addConfInt32(variable, recordRowParams(label, key));
    item->properties.insert(QStringLiteral("MinValue"), minValue);
    item->properties.insert(QStringLiteral("MaxValue"), maxValue);
    return item;
}

} // namespace

void InitRecordConf()
{
    JuxMovieConfig& c = gJuxMovieConfig;
    QFont& keyFont = c.playback.keyboard.font;
    if (keyFont.family().isEmpty() || !GetAvailableFontFamilies().contains(keyFont.family())) {
        keyFont.setFamily(GetDefaultFontFamily());
    }
    // The recorder binds its own keys, before the file is loaded.
    JuxMovieConfigInit(gConfigurationIO);

    manage()->addConfBool(&c.encode.exitRecordAfterEncode,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Exit recording after encoding"),
                                          "JuxMovie.encode.exitRecordAfterEncode"));
    manage()->addConfBool(
        &c.record.dontShowRecordingWarning,
        recordRowParams(QT_TRANSLATE_NOOP("QObject", "Don't show audio recording warning again"),
                        "JuxMovie.record.dontShowRecordingWarning"));
    // A key of its own on the same member as the recorder's key: both read the live value.
    manage()->addConfBool(&c.record.enableHardwareAcceleration,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Enable hardware acceleration"),
                                          "EnableHardwareAcceleration"),
                          ConfWidgetHardwareAcceleration::create);
    manage()->addConfBool(&c.playback.mouse.smoothTrack,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Smooth mouse track"),
                                          "JuxMovie.playback.mouse.smoothTrack"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Toolbar display mode when recording"),
              {QT_TRANSLATE_NOOP("QObject", "Ask each time"), QT_TRANSLATE_NOOP("QObject", "Always show"),
               QT_TRANSLATE_NOOP("QObject", "Always hide in capture")},
              {0, 1, 2}, &c.record.recordToolbarDisplayType,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")),
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Dynamic Screenshot")),
              QStringLiteral("JuxMovie.record.recordToolbarDisplayType"));
    recordNumberRow(QT_TRANSLATE_NOOP("QObject", "Number of key history records"),
                    "JuxMovie.playback.keyboard.maxHistoryCount", &c.playback.keyboard.maxHistoryCount, 1,
                    10);
    recordNumberRow(QT_TRANSLATE_NOOP("QObject", "Key display time in seconds"),
                    "JuxMovie.playback.keyboard.keepTime", &c.playback.keyboard.keepTime, 1, 10);
    recordNumberRow(QT_TRANSLATE_NOOP("QObject", "Maximum number of character keys to merge"),
                    "JuxMovie.playback.keyboard.maxContinueChar", &c.playback.keyboard.maxContinueChar, 1,
                    50);
    manage()->addConfBool(&c.playback.mouse.simplifyAnimation,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Simplify mouse animations"),
                                          "JuxMovie.playback.mouse.simplifyAnimation"));
}

void InitSaveConf()
{
    GlobalSettings::Save& s = GlobalSettings::instance().save;
    const QString name = QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png");
    if (s.quickSave.isEmpty()) {
        s.quickSave = desktopFolder() + name;
    }
    if (s.autoSave.isEmpty()) {
        s.autoSave = QDir::fromNativeSeparators(getAppDataPath(AppDirPictures)) + "/VelmoAutoSave" + name;
    }
    if (s.quickRecording.isEmpty()) {
        QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        movies = movies.isEmpty() ? desktopFolder() : QDir::fromNativeSeparators(movies);
        s.quickRecording = movies + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.mp4");
    }
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Save"));
    const QString g = major + QLatin1Char('.');
    numberRow(QT_TRANSLATE_NOOP("QObject", "Save image quality (0-100)"), &s.saveQuality, 0, 100, major,
              QStringLiteral("SaveQuality"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "After Manual/Quick Save"),
             {QT_TRANSLATE_NOOP("QObject", "Copy File"), QT_TRANSLATE_NOOP("QObject", "Copy Path")}, {1, 2},
             &s.afterSaveActions, major, QStringLiteral("AfterSaveActions"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Write EXIF information when copying/saving"), &s.writeExif, major,
            QStringLiteral("WriteExif"));
    // The four path rows, in the page's order, each with the settings below it.
    ZuvConf::ConfItem* manual = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Manual save"), &s.manualSave, major, QStringLiteral("ManualSave"),
        QString(), ZuvConf::ConfWidgetManualSave::CreatConfWidget);
    subSetting(manual, "rememberLastExt", &s.rememberLastExt);
    ZuvConf::ConfItem* quick = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Quick save"), &s.quickSave, major, QStringLiteral("QuickSave"),
        QString(), ZuvConf::ConfWidgetQuickSave::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "QuickSave", kLocal, true);
    subSetting(quick, "showNotification", &s.quickSaveShowNotification);
    subSetting(quick, "notifAction", &s.quickSaveNotifAction);
    subSetting(quick, "whenConflict", &s.quickSaveWhenConflict);
    ZuvConf::ConfItem* recording = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Quick Recording"), &s.quickRecording, major,
        QStringLiteral("QuickRecording"), QString(), ZuvConf::ConfWidgetQuickRecording::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "QuickRecording", kLocal, true);
    subSetting(recording, "enable", &s.quickRecordingEnable, kLocal);
    subSetting(recording, "whenConflict", &s.quickRecordingWhenConflict, kLocal);
    ZuvConf::ConfItem* autoSave = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Auto save"), &s.autoSave, major, QStringLiteral("AutoSave"), QString(),
        ZuvConf::ConfWidgetAutoSave::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "AutoSave", kLocal, true);
    subSetting(autoSave, "enable", &s.autoSaveEnable);
    subSetting(autoSave, "autoCleanupEnabled", &s.autoCleanupEnabled);
    subSetting(autoSave, "cleanupDays", &s.cleanupDays);
    subSetting(autoSave, "whenConflict", &s.autoSaveWhenConflict);
    subSetting(autoSave, "saveTypes", &s.autoSaveTypes);
}

void InitMarkConf()
{
    GlobalSettings::Mark& s = GlobalSettings::instance().mark;
    reg(QStringLiteral("Mark.Palette.Common"), &s.paletteCommon);
    reg(QStringLiteral("Mark.Palette.Mark"), &s.paletteMark);
    reg(QStringLiteral("Mark.PaletteLayout"), &s.paletteLayout);
    const QString m = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Mark"));
    const QString g = m + QLatin1Char('.');
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Use the same color for all tools"),
                          &s.useTheSameColorForAllTools, m, QStringLiteral("UseTheSameColorForAllTools"),
                          QString(), ZuvConf::ConfWidgetColorPalette::create);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Mark secondary editing"),
              {QT_TRANSLATE_NOOP("QObject", "Disable"), QT_TRANSLATE_NOOP("QObject", "Enable"),
               QT_TRANSLATE_NOOP("QObject", "Completely Disable"),
               QT_TRANSLATE_NOOP("QObject", "Only Text Annotation Available")},
              {0, 1, 2, 4}, &s.markSecondaryEditing, m, QStringLiteral("MarkSecondaryEditing"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Quick setting mark"),
              {QT_TRANSLATE_NOOP("QObject", "Disable"), QT_TRANSLATE_NOOP("QObject", "Enable")}, {0, 1},
              &s.quicklySetMarkRect, m, QStringLiteral("QuicklySetMarkRect"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Pencil cursor type"),
              {QT_TRANSLATE_NOOP("QObject", "Cross and circle"), QT_TRANSLATE_NOOP("QObject", "Cross"),
               QT_TRANSLATE_NOOP("QObject", "Circle")},
              {3, 1, 2}, &s.pencilCursorType, m, QStringLiteral("PencilCursorType"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Pencil maximum width"), &s.maxPencilWidth, 0, 999, m,
              QStringLiteral("MaxPencilWidth"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Remember the last used annotation tool in pin"),
            &s.rememberLastToolInPin, m, QStringLiteral("rememberLastToolInPin"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Remember the last used annotation tool in screenshots"),
            &s.rememberLastToolInScreenShot, m, QStringLiteral("rememberLastToolInScreenShot"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Limit annotation content to the selection"),
            &s.limitContentToSelection, m, QStringLiteral("LimitContentToSelection"));
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Adjustment of mark buttons"),
                          &GlobalSettings::instance().placeholder, m, QStringLiteral("AdjustmentMarkButtons"),
                          QString(), ConfActionGroupEdit::createMarkButtons);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Disable mouse wheel to adjust annotation tools"),
            &s.disableMouseWheelAdjustTool, m, QStringLiteral("DisableMouseWheelAdjustTool"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Quick mark padding"), &s.quickMarkPadding, 0, 999, m,
              QStringLiteral("QuickMarkPadding"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Display of rounded corner control points"),
              {QT_TRANSLATE_NOOP("QObject", "not shown"), QT_TRANSLATE_NOOP("QObject", "Keeps showing"),
               QT_TRANSLATE_NOOP("QObject", "Displayed when mouse is hovered")},
              {0, 1, 2}, &s.geometryControlPointDisplay, m,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Geometry")),
              QStringLiteral("controlPointDisplay"));
    const QString serial = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Serial"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Modify other item when deleting serial item"), &s.serialAutoUpdate,
            m, serial, QStringLiteral("autoUpdateSerialItemWhenDelteSerialItem"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Serial number starts from 0 by default"), &s.serialStartFromZero, m,
            serial, QStringLiteral("startFromZero"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Global serial numbering"), &s.serialGlobalCounting, m, serial,
            QStringLiteral("globalCounting"))
        ->setConfChangedCallback([](const QString&, const ConfValue* value) {
            if (!value->get<bool>()) {
                // Numbering starts again the next time it is switched on.
                LocalStorage.remove(QStringLiteral("Mark.Serial.GlobalSerialIndex"));
                LocalStorage.save();
            }
        });
    ZuvConf::ConfItem* outline = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Serial foreground color"), &s.serialOutlineColorMode, m, serial,
        QStringLiteral("outlineColorMode"), ZuvConf::ConfWidgetSerialOutlineColor::create);
    subSetting(outline, "color", &s.serialOutlineColor);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Serial text size"),
              {QT_TRANSLATE_NOOP("QObject", "Large"), QT_TRANSLATE_NOOP("QObject", "Medium"),
               QT_TRANSLATE_NOOP("QObject", "Small")},
              {0, 1, 2}, &s.serialTextSizeLevel, m, serial, QStringLiteral("textSizeLevel"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Serial arrow size"),
              {QT_TRANSLATE_NOOP("QObject", "Large"), QT_TRANSLATE_NOOP("QObject", "Medium"),
               QT_TRANSLATE_NOOP("QObject", "Small")},
              {0, 1, 2}, &s.serialArrowSizeLevel, m, serial, QStringLiteral("arrowSizeLevel"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Pencil drawing mode while holding down shift"),
              {QT_TRANSLATE_NOOP("QObject", "free angle straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 45 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 30 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 15 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 10 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 5 degree straight line")},
              {0, 1, 2, 3, 4, 5}, &s.pencilShiftMode, m,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pencil")), QStringLiteral("pencilShiftMode"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Smooth handwriting"), &s.pencilSmoothHandwriting, m,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pencil")), QStringLiteral("smoothHandwriting"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Broken line join style"),
              {QT_TRANSLATE_NOOP("QObject", "Rounded corner"),
               QT_TRANSLATE_NOOP("QObject", "Sharp corner (Miter)")},
              {1, 0}, &s.brokenLineJoinStyle, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Broken line")),
              QStringLiteral("brokenLineJoinStyle"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Broken line cap style"),
              {QT_TRANSLATE_NOOP("QObject", "Rounded cap"), QT_TRANSLATE_NOOP("QObject", "Square cap")},
              {1, 0}, &s.brokenLineCapStyle, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Broken line")),
              QStringLiteral("brokenLineCapStyle"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Double-click arrow to disable comment"),
            &s.arrowDisableDoubleClickComment, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Arrow")),
            QStringLiteral("disableArrowDoubleClickComment"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Hide curve control points"), &s.arrowDisableCurveControlPoint, m,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Arrow")),
            QStringLiteral("disableArrowCurveControlPoint"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Default mode"),
              {QT_TRANSLATE_NOOP("QObject", "Any-angle mode"),
               QT_TRANSLATE_NOOP("QObject", "Eight-direction mode")},
              {0, 1}, &s.highlighterDefaultMode, m,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Highlighter")), QStringLiteral("defaultMode"));
    // The values are Qt's text wrap modes.
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Automatic line wrap mode"),
              {QT_TRANSLATE_NOOP("QObject", "No Wrapping"), QT_TRANSLATE_NOOP("QObject", "Anywhere Wrapping"),
               QT_TRANSLATE_NOOP("QObject", "Word Boundary or Anywhere Wrapping")},
              {0, 3, 4}, &s.textAutoLineWrap, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Text")),
              QStringLiteral("textAutoLineWrap"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Eraser enables secondary editing"), &s.eraserReEditing, m,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Eraser")), QStringLiteral("eraserReEditing"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Automatically process privacy mosaic"), &s.autoProcessPrivacyMosaic,
            m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Auto Mosaic")),
            QStringLiteral("autoProcessPrivacyMosaic"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Automatically add watermark when taking screenshot"),
            &s.autoAddWatermarkInScreenShot, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Watermark")),
            QStringLiteral("autoAddWatermarkInScreenShot"));
    initMarkEdit();
}

#include "config/SettingsGroups.h"
#include "auth/pages/JuxAuthWidget.h"

#include "config/BuiltInShortcutManage.h"
#include "config/ConfWidgetActions.h"
#include "config/ConfWidgetAutoSave.h"
#include "config/ConfWidgetBuiltInShortcut.h"
#include "config/ConfWidgetClearGlobalMouse.h"
#include "config/ConfWidgetGlobalMouseIgnoreProcessList.h"
#include "config/ConfWidgetManualSave.h"
#include "config/ConfWidgetQuickRecording.h"
#include "config/ConfWidgetQuickSave.h"
#include "config/ConfWidgetConfigManage.h"
#include "config/ConfigurationIO.h"
#include "base/GlobalSettings.h"
#include "config/NetworkProxyUtils.h"
#include "config/SealedSettingText.h"
#include "config/pages/ColorFormatListWidget.h"
#include "config/pages/ConfActionGroupEdit.h"
#include "config/pages/ConfDefWidgetMousePenetrationToolBar.h"
#include "config/pages/ConfDefWidgetRunAsAdmin.h"
#include "desktopbar/DesktopBarHandle.h"
#include "config/pages/ConfLanguage.h"
#include "config/pages/ConfWidgetColorPalette.h"
#include "config/pages/ConfDefWidgetTextHighlightColors.h"
#include "config/pages/ConfWidgetFallbackLanguage.h"
#include "config/pages/ConfWidgetHardwareAcceleration.h"
#include "config/pages/ConfWidgetIntSlider.h"
#include "config/pages/ConfWidgetNetworkProxy.h"
#include "config/pages/ConfWidgetSerialOutlineColor.h"
#include "config/pages/ConfWidgetTrayConfig.h"
#include "config/pages/ConfWidgetTranslateKey.h"
#include "config/pages/ConfWidgetUpdate.h"
#include "configuration/ConfParams.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ZuvConfManage.h"
#include "editor/InitMarkEdit.h"
#include "movie/config/JuxMovieConfig.h"
#include "style/FontUtils.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/ShellIntegration.h"
#include "translation/TranslateKeyData.h"
#include "translation/TranslateLanguages.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QStandardPaths>

namespace {

template <class T> void reg(const QString& key, T* variable, int flags = 0)
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key, variable);
    if (flags) {
        store->setFlag(key, flags, true);
    }
}

constexpr int kLocal = ConfStorage::FlagSystemLocal;
constexpr int kIndependent = ConfStorage::FlagSystemIndependent;

ZuvConf::ZuvConfManage* manage()
{
    return ZuvConf::ZuvConfManage::instance();
}

ZuvConf::ConfItem* boolRow(const char* label, bool* variable, const QString& major, const QString& second,
                           const QString& third = QString())
{
    return manage()->addConfBool(label, variable, major, second, third);
}

ZuvConf::ConfItem* choiceRow(const char* label, const QList<const char*>& texts, const QList<int>& values,
                             int* variable, const QString& major, const QString& second,
                             const QString& third = QString())
{
    return manage()->addConfInt32WithCombobox(label, texts, values, variable, major, second, third);
}

ZuvConf::ConfItem* numberRow(const char* label, int* variable, int minValue, int maxValue,
                             const QString& major, const QString& second, const QString& third = QString())
{
    ZuvConf::ConfItem* item = manage()->addConfInt32(label, variable, major, second, third);
    item->properties.insert(QStringLiteral("MinValue"), minValue);
    item->properties.insert(QStringLiteral("MaxValue"), maxValue);
    return item;
}

// A choice of bits whose ticked values are or-ed.
ZuvConf::ConfItem* flagsRow(const char* label, const QList<const char*>& texts, const QList<int>& values,
                            int* variable, const QString& major, const QString& second,
                            const QString& third = QString())
{
    ZuvConf::ConfParams params;
    params.majorName = major;
    params.secondName = second;
    params.thirdName = third;
    params.bindToStorage = true;
    params.desc = label;
    params.properties.insert(QStringLiteral("MultiSelect"), QStringLiteral("Flags"));
    params.properties.insert(QStringLiteral("ItemTextList"), QVariant::fromValue(texts));
    params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(values));
    return manage()->addConfInt32WithCombobox(variable, params);
}

// A setting below a row's item ("<item key>.<name>"), reset and compared with the item.
template <class T> void subSetting(ZuvConf::ConfItem* item, const char* name, T* variable, int flags = 0)
{
    const QString key = item->getFullName() + QLatin1Char('.') + QLatin1String(name);
    reg(key, variable, flags);
    *item->getSubConfItem(QLatin1String(name)) =
        ZuvConf::ConfItem(ConfTypeTraits<T>::tag, item->majorName(), item->secondName(), QLatin1String(name), key,
                          nullptr, {}, {});
}

// Who re-applies the global mouse gestures; installed by the owner of the gesture hook.
std::function<void()>& globalMouseApplier()
{
    static std::function<void()> applier;
    return applier;
}

QString desktopFolder()
{
    return QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

} // namespace

void InitPinSystemConf()
{
    GlobalSettings::System& s = GlobalSettings::instance().system;
    const QString major = QStringLiteral("System");
    const QString g = major + QLatin1Char('.');
    manage()->addConfLanguage("Language", &s.language, major, QStringLiteral("Language"));
    boolRow("Ignore copy keystroke macros", &s.ignoreCopyMacros, major, QStringLiteral("IgnoreCopyMacros"));
    choiceRow(
        "Copy image as file",
        {"Disable", "Copy as PNG", "Copy as JPG", "Copy as WEBP", "Copy as BMP", "Copy as AVIF", "Auto"},
        {-1, 0, 1, 2, 3, 7, 4}, &s.copyImageFileFormat, major, QStringLiteral("Clipboard"),
        QStringLiteral("CopyImageFileFormat"));
    const QString ocr = QStringLiteral("Text Recognition");
    choiceRow("Text layout", {"Auto", "Remove Line Breaks", "Multi Line"}, {0, 1, 2}, &s.ocrLayout, major,
              ocr, QStringLiteral("OcrLayout"));
    flagsRow("Show dialog when", {"Screenshot", "Copy Pin selected text", "Copy Pin all text"}, {1, 2, 4},
             &s.copyTextConfirmation, major, ocr, QStringLiteral("CopyTextConfirmation"));
    choiceRow("Punctuation processing", {"No action", "Convert to half-width", "Convert to full-width"},
              {0, 1, 2}, &s.punctuationProcessing, major, ocr, QStringLiteral("PunctuationProcessing"));
    if (translateLanguageCodes().isEmpty()) {
        setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    }
    manage()->addConfQString("language", &s.ocrLanguage, major, ocr, QStringLiteral("Language"),
                             ConfLanguage::createOcr);
    manage()->addConfQString("language", &s.translateLanguage, major, QStringLiteral("Translate"),
                             QStringLiteral("Language"), ConfLanguage::createTranslate);
    boolRow("Remove Spaces", &s.ocrRemoveSpaces, major, ocr, QStringLiteral("RemoveSpaces"));
    choiceRow("Translation mode", {"Image to Text", "Image to Image"}, {1, 2}, &s.translationMode, major,
              QStringLiteral("Translate"), QStringLiteral("TranslationMode"))
        ->setConfChangedCallback([](const QString&, const ConfValue*) {
            // The fallback language serves "Image to Text" only.
            for (ZuvConf::ConfItem* item : manage()->getConfItemList(QStringLiteral("System"))) {
                if (item->getFullName() == QLatin1String("System.Translate.FallbackLanguage")) {
                    if (auto* row = qobject_cast<ZuvConf::ConfWidgetFallbackLanguage*>(item->widget)) {
                        row->refreshFallbackLanguageVisibility();
                    }
                }
            }
        });
    ZuvConf::ConfItem* fallback =
        manage()->addConfBool("Enable fallback language", &GlobalSettings::instance().placeholder, major,
                              QStringLiteral("Translate"), QStringLiteral("FallbackLanguage"),
                              ZuvConf::ConfWidgetFallbackLanguage::create);
    fallback->properties.insert(QStringLiteral("HintText"),
                                QStringLiteral("When source and target languages are the same, translate to "
                                               "fallback language. Effective in Image to Text mode"));
    subSetting(fallback, "enableFallbackLanguage", &s.enableFallbackLanguage);
    subSetting(fallback, "fallbackLanguage", &s.fallbackLanguage);
    // The key is a secret kept on this machine: its texts are stored sealed, and a value of any
    // other form (a clear key of an older file) is sealed whole.
    manage()->addConfQString("Translate service", &s.translateKey, major, QStringLiteral("Translate"),
                             QStringLiteral("TranslateKey"), ZuvConf::ConfWidgetTranslateKey::create)
        ->setFlagSystemLocal();
    ConfStorage::instance()->setConfChangedCallback(
        g + "Translate.TranslateKey", [](const QString& key, const ConfValue* value) {
            const QString text = value ? value->get<QString>() : QString();
            if (!text.isEmpty() && !SealedSettingText::isSealed(text) && !isStoredTranslateKeyForm(text)) {
                ConfStorage::instance()->set(key, SealedSettingText::seal(text));
            }
        });
    const QList<const char*> trayTexts = {"No action",         "Screenshot",
                                          "Pin To Screen",     "Open Configuration",
                                          "Disable shortcuts", "Hide/Show all pin windows"};
    const QList<int> trayValues = {0, 1, 2, 4, 8, 16};
    const QString tray = QStringLiteral("Taskbar Tray");
    choiceRow("Action On Single Click", trayTexts, trayValues, &s.traySingleClickAction, major, tray,
              QStringLiteral("SingleClickAction"));
    choiceRow("Action On Double Click", trayTexts, trayValues, &s.trayDoubleClickAction, major, tray,
              QStringLiteral("DoubleClickAction"));
    choiceRow("Action On Middle Click", trayTexts, trayValues, &s.trayMidClickAction, major, tray,
              QStringLiteral("MidClickAction"));
    manage()->addConfAutoRun("Start automatically after boot", &s.runAfterBoot, major,
                             QStringLiteral("Run After Boot"));
    ConfStorage::instance()->setFlag(g + "Run After Boot", kLocal, true);
    choiceRow("Context menu mode", {"Image files only", "All files", "Disabled"}, {1, 2, 0},
              &s.explorerContextMenu, major, QStringLiteral("Explorer Context Menu"))
        ->setFlagSystemLocal();
    choiceRow("Desktop tool Bar display", {"Floating ball mode", "Toolbar mode", "Disabled"}, {0, 1, 2},
              &s.desktopToolBar, major, QStringLiteral("DesktopToolBar"));
    ConfStorage::instance()->setConfChangedCallback(
        g + "DesktopToolBar", [](const QString&, const ConfValue*) { DesktopBarHandle::onDisplayModeChanged(); });
    if (IsCurrentAdminUser()) {
        manage()
            ->addConfBool("Run as administrator", &s.runAsAdmin, major, QStringLiteral("Run After Boot"),
                          QStringLiteral("RunAsAdmin"), ZuvConf::ConfDefWidgetRunAsAdmin::create)
            ->setFlagSystemLocal();
        // Read by the start-up before the configuration exists.
        ConfStorage::instance()->setConfChangedCallback(
            g + "Run After Boot.RunAsAdmin", [](const QString&, const ConfValue* value) {
                LocalStorage.set(QStringLiteral("RunAsAdmin"), value->get<bool>());
                DesktopBarHandle::warnDragDropUnavailableAsAdmin();
            });
    } else {
        s.runAsAdmin = false;
        LocalStorage.remove(QStringLiteral("RunAsAdmin"));
    }
    ZuvConf::ConfItem* upgrade =
        manage()->addConfInt32("Upgrade Config", &s.upgradeMode, major, QStringLiteral("Update"),
                               QStringLiteral("UpgradeMode"), ZuvConf::ConfWidgetUpdate::create);
    subSetting(upgrade, "UpgradeType", &s.upgradeType);
    upgrade->setFlagSystemIndependent();
    manage()
        ->addConfQString("Network Proxy", &s.networkProxy, major, QStringLiteral("Network Proxy"),
                         QStringLiteral("NetworkProxy"), ZuvConf::ConfWidgetNetworkProxy::create)
        ->setFlagSystemLocal();
    ConfStorage::instance()->setConfChangedCallback(
        g + "Network Proxy.NetworkProxy",
        [](const QString&, const ConfValue*) { NetworkProxyUtils::ApplyConfigProxyToAppliction(); });
    boolRow("Automatically send usage statistics (NO PRIVATEDATA)", &s.uploadCrashInformation, major,
            QStringLiteral("Share Analytics"), QStringLiteral("UploadCrashInformation"));
}

void setConfSystemRunAfterBoot(bool on)
{
    qInfo().noquote() << "[setConfSystemRunAfterBoot] Setting run after boot" << (on ? "true" : "false");
    ConfStorage::instance()->set(QStringLiteral("System.Run After Boot"), on);
}

void InitAccoutConf()
{
    // The account page stores nothing of its own: it is the account library's widget.
    const QString major = QStringLiteral("Account/VIP");
    ZuvConf::MajorConfItem* item = manage()->addMajorConfItemIfNotExist(major);
    item->flags = 4; // no restore-default button
    manage()->setMajorWidget(major, [](QWidget* parent) -> QWidget* {
        return new JuxAuth::JuxAuthWidget(JuxAuth::JuxAuthWidget::AccountPage, parent);
    });
}

void InitAppearanceConf()
{
    GlobalSettings::Appearance& s = GlobalSettings::instance().appearance;
    const QString a = QStringLiteral("Appearance");
    const QString g = a + QLatin1Char('.');
    choiceRow("Theme Mode", {"Light mode", "Dark mode", "Follow the system"}, {}, &s.themeMode, a,
              QStringLiteral("ThemeMode"));
    manage()->addConfStrWithCombobox("Theme Font", GetAvailableFontFamilies(), &s.themeFont, a,
                                     QStringLiteral("ThemeFont"));
    ConfStorage::instance()->setFlag(g + "ThemeFont", kIndependent, true);
    manage()->addConfQColor("Theme Color", &s.themeColor, a, QStringLiteral("Theme Color"));
    manage()->addConfQColor("Lock Pin Color", &s.lockColor, a, QStringLiteral("Lock Color"));
    manage()->addConfQColor("Unselected Area Color When Screenshot", &s.maskColor, a,
                            QStringLiteral("Mask Color"));
    manage()->addConfQColor("Shadow On Mouse Penetration", &s.mousePenetrationColor, a,
                            QStringLiteral("Mouse Penetration Color"));
    ZuvConf::ConfItem* tray = manage()->addConfQString("Tray Icon", &s.trayIcon, a, QStringLiteral("TrayIcon"),
                                                       QString(), ZuvConf::ConfWidgetTrayConfig::create);
    subSetting(tray, "color", &s.trayIconColor);
    tray->setFlagSystemLocal();
    choiceRow("Toolbar Icon Size", {"Small", "Medium", "Large"}, {}, &s.toolBarIconSize, a,
              QStringLiteral("ToolBarIconSize"));
    ConfStorage::instance()->setConfChangedCallback(
        g + "ToolBarIconSize",
        [](const QString&, const ConfValue* value) { applyToolBarIconSize(value->get<int>()); });
    choiceRow("Color selection box style", {"Classic", "Modern"}, {}, &colorDialogConfigStyle, a,
              QStringLiteral("ColorDialogStyle"));
    choiceRow("Save dialog style", {"Classic", "Modern"}, {}, &s.saveDialogStyle, a,
              QStringLiteral("SaveDialogStyle"));
    numberRow("Selection border width", &s.selectionBorderWidth, 0, 20, a, QStringLiteral("Screenshot"),
              QStringLiteral("SelectionBorderWidth"));
    ZuvConf::ConfItem* border =
        manage()->addConfQString("Selection border color", &s.selectionBorderColorMode, a,
                                 QStringLiteral("Screenshot"), QStringLiteral("SelectionBorderColorMode"),
                                 ZuvConf::ConfWidgetSerialOutlineColor::create);
    border->properties.insert(QStringLiteral("FollowTheme"), true);
    subSetting(border, "color", &s.selectionBorderColor);
    choiceRow("Anchor point display", {"Disable", "Show four directions", "Show eight directions"}, {},
              &s.anchorDisplayMode, a, QStringLiteral("Screenshot"), QStringLiteral("AnchorDisplayMode"));
    boolRow("Show selection box switching animation", &s.showPresetSwitchAnimation, a,
            QStringLiteral("Screenshot"), QStringLiteral("ShowPresetSwitchAnimation"));
}

void applyToolBarIconSize(int size)
{
    const double scale = size == 0 ? 0.8 : size == 2 ? 1.2 : 1.0;
    JuxStyleTheme::instance()->setIconSizeScale(scale);
}

void InitScreenshotConf()
{
    GlobalSettings::Screenshot& s = GlobalSettings::instance().screenshot;
    const QString major = QStringLiteral("Screenshot");
    const QString g = major + QLatin1Char('.');
    // Changed through the selection info bar's setters; no row.
    reg(g + "enableRoundRect", &s.enableRoundRect);
    reg(g + "roundRectRatio", &s.roundRectRatio);
    reg(g + "SizeUnit", &s.sizeUnit);
    reg(g + "SizeDisplayItems", &s.sizeDisplayItems);
    choiceRow("UI Detection", {"No Detection", "Only Window", "Detection Elements"}, {0, 1, 2},
              &s.uiDetection, major, QStringLiteral("UIDetection"));
    numberRow("Element detection padding", &s.elementDetectionPadding, 0, 999, major,
              QStringLiteral("ElementDetectionPadding"));
    {
        ZuvConf::ConfItem* item = manage()->addConfInt32("Polygon corner radius", &s.polygonCornerRadius, major,
                                                         QStringLiteral("PolygonCornerRadius"), QString(),
                                                         ConfWidgetIntSlider::create);
        item->properties.insert(QStringLiteral("MinValue"), 0);
        item->properties.insert(QStringLiteral("MaxValue"), 10);
    }
    boolRow("Auto expand selection when clicking outside the selected area", &s.autoDetectBoundaries, major,
            QStringLiteral("AutoDetectBoundaries"));
    {
        ZuvConf::ConfParams params;
        params.majorName = major;
        params.secondName = QStringLiteral("CursorCaptureType");
        params.bindToStorage = true;
        params.desc = "Display cursor";
        // The label names the key that toggles the cursor, as it is when the label is shown.
        params.descTextFunc = [] {
            const QString keys = BuiltInShortcutManage::instance()->getShortcutText(19);
            return keys.isEmpty()
                       ? QCoreApplication::translate("QObject", "Display cursor")
                       : QCoreApplication::translate("QObject", "Display cursor (Press %1 to toggle)")
                             .arg(keys);
        };
        params.properties.insert(QStringLiteral("ItemTextList"), QVariant::fromValue(QList<const char*>{
                                                                     "Default Display", "Default Hidden"}));
        params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(QList<int>{0, 1}));
        manage()->addConfInt32WithCombobox(&s.cursorCaptureType, params);
    }
    choiceRow("Show Auxiliary Lines", {"Do not show", "Press Alt to display", "Always show"}, {0, 1, 2},
              &s.showAuxiliaryTiming, major, QStringLiteral("ShowAuxiliaryTiming"));
    flagsRow("Auxiliary lines",
             {"Mouse indicator line", "Selection center line", "Selection border line", "Magnifier",
              "Rule of thirds grid"},
             {1, 2, 4, 8, 16}, &s.auxiliaryItem, major, QStringLiteral("AuxiliaryItem"));
    boolRow("Show Info Bar", &s.showInfoBar, major, QStringLiteral("ShowInfoBar"));
    boolRow("Show Magnifying", &s.showMagnifying, major, QStringLiteral("ShowMagnifying"));
    flagsRow("Magnifying content",
             {"Grid lines", "Cross lines", "Center point line", "Screenshot Border",
              "Screenshot control point", "Mark", "Mark control line", "Mouse coordinate"},
             {1, 2, 4, 8, 16, 32, 64, 128}, &s.magnifierContent, major, QStringLiteral("MagnifierContent"));
    numberRow("Magnifying power", &s.magnifierPower, 1, 100, major, QStringLiteral("MagnifierPower"));
    boolRow("Magnifying glass showing shortCut tips", &s.magnifyingShortCutTips, major,
            QStringLiteral("MagnifyingShortCutTips"));
    manage()->addConfQColor("Magnifying glass grid line color", &s.magnifyingGridLinesColor, major,
                            QStringLiteral("MagnifyingGridLinesColor"));
    manage()->addConfQString("Magnifying color format", &s.magnifierColorFormat, major,
                             QStringLiteral("MagnifierColorFormat"), QString(), ColorFormatListWidget::create);
    boolRow("Smooth zoom magnifier content", &s.magnifierSmoothZoom, major,
            QStringLiteral("MagnifierSmoothZoom"));
    boolRow("Confirmation required when closing via key", &s.confirmOnCloseByKey, major,
            QStringLiteral("ConfirmOnCloseByKey"));
    boolRow("Show shortCut tips", &s.showShortCutTips, major, QStringLiteral("showShortCutTips"));
    choiceRow("QR code detection mode",
              {"Completely Disable", "Manually Enable", "Auto Enable", "Directly Show Content"}, {0, 1, 2, 3},
              &s.qrCodeDetect, major, QStringLiteral("qrCodeDetect"));
    numberRow("Number of historical screenshot", &s.maxHistoryScreenshotCount, 0, 99999, major,
              QStringLiteral("MaxHistoryScreenshotCount"));
    numberRow("Number of historical screenshot areas", &s.maxHistoryScreenshotAreasCount, 0, 99999, major,
              QStringLiteral("MaxHistoryScreenshotAreasCount"));
    boolRow("Pin and copy to clipboard", &s.saveAndCopy, major, QStringLiteral("SaveAndCopy"));
    boolRow("Paste screenshot to input focus after copying", &s.pasteAfterCopy, major,
            QStringLiteral("PasteAfterCopy"));
    // Capture back ends of one system only; the keys keep their defaults here.
    reg(g + "Screenshot mode", &s.screenshotMode);
    reg(g + "HDRScreenshotFilter", &s.hdrScreenshotFilter);
    flagsRow(
        "Sound effect playback timing",
        {"Start screenshot time", "Pin screenshot", "Copy screenshot", "Saved successfully", "Quick save"},
        {1, 2, 16, 4, 8}, &s.screenShotSoundTiming, major, QStringLiteral("ScreenShotSoundTiming"));
    const QList<const char*> clickTexts = {"No Action",  "Copy", "Detect text and copy",
                                           "Quick Save", "Save", "Pin"};
    const QList<int> clickValues = {16, 1, 5, 7, 6, 2};
    choiceRow("Left double-click action", clickTexts, clickValues, &s.leftDoubleClickAction, major,
              QStringLiteral("ScreenshotLeftDoubleClickAction"));
    choiceRow("Middle click action", clickTexts, clickValues, &s.midClickAction, major,
              QStringLiteral("ScreenshotMidClickAction"));
    flagsRow("Wheel function", {"Switching parent and child elements", "Resize selection"}, {1, 2},
             &s.wheelFunction, major, QStringLiteral("ScreenshotWheelFunction"));
    const QString longShot = QStringLiteral("Long Screenshot");
    choiceRow("After entering the long screenshot",
              {"Do Not Start Screenshot Automatically", "Show Start/Stop Button", "Vertical Screenshot",
               "Horizontal Screenshot"},
              {0, 3, 1, 2}, &s.afterLongShotInitAction, major, longShot,
              QStringLiteral("afterLongShotInitAction"));
    boolRow("Auto crop when scrolling direction changes", &s.longShotAutoCrop, major, longShot,
            QStringLiteral("AutoCrop"));
    boolRow("Respond to shortcuts", &s.longShotRespondToShortcuts, major, longShot,
            QStringLiteral("RespondToShortcuts"));
    choiceRow("Copy image at HDPI reduced to",
              {"No reduction", "Reduced to 100%", "Reduced to 150%", "Reduced to 200%", "Reduced to 250%",
               "Reduced to 300%"},
              {0, 100, 150, 200, 250, 300}, &s.zoomOutOnCopy, major, QStringLiteral("ZoomOutOnCopy"));
    manage()->addConfBool("Adjustment of function buttons", &GlobalSettings::instance().placeholder, major,
                          QStringLiteral("AdjustmentFunctionButtons"), QString(),
                          ConfActionGroupEdit::createFunctionButtons);
    boolRow("Display secondary button area", &s.displaySecondaryButton, major,
            QStringLiteral("DisplaySecondaryButton"));
    InitRecordConf();
}

namespace {

// A row of the recorder's record under its own key, in the screenshot page's recording section.
ZuvConf::ConfParams recordRowParams(const char* label, const char* key)
{
    ZuvConf::ConfParams params;
    params.fullName = QLatin1String(key);
    params.majorName = QStringLiteral("Screenshot");
    params.secondName = QStringLiteral("Dynamic Screenshot");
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

    manage()->addConfBool(
        &c.encode.exitRecordAfterEncode,
        recordRowParams("Exit recording after encoding", "JuxMovie.encode.exitRecordAfterEncode"));
    manage()->addConfBool(&c.record.dontShowRecordingWarning,
                          recordRowParams("Don't show audio recording warning again",
                                          "JuxMovie.record.dontShowRecordingWarning"));
    // A key of its own on the same member as the recorder's key: both read the live value.
    manage()->addConfBool(&c.record.enableHardwareAcceleration,
                          recordRowParams("Enable hardware acceleration", "EnableHardwareAcceleration"),
                          ConfWidgetHardwareAcceleration::create);
    manage()->addConfBool(&c.playback.mouse.smoothTrack,
                          recordRowParams("Smooth mouse track", "JuxMovie.playback.mouse.smoothTrack"));
    choiceRow(
        "Toolbar display mode when recording", {"Ask each time", "Always show", "Always hide in capture"},
        {0, 1, 2}, &c.record.recordToolbarDisplayType, QStringLiteral("Screenshot"),
        QStringLiteral("Dynamic Screenshot"), QStringLiteral("JuxMovie.record.recordToolbarDisplayType"));
    recordNumberRow("Number of key history records", "JuxMovie.playback.keyboard.maxHistoryCount",
                    &c.playback.keyboard.maxHistoryCount, 1, 10);
    recordNumberRow("Key display time in seconds", "JuxMovie.playback.keyboard.keepTime",
                    &c.playback.keyboard.keepTime, 1, 10);
    recordNumberRow("Maximum number of character keys to merge", "JuxMovie.playback.keyboard.maxContinueChar",
                    &c.playback.keyboard.maxContinueChar, 1, 50);
    manage()->addConfBool(
        &c.playback.mouse.simplifyAnimation,
        recordRowParams("Simplify mouse animations", "JuxMovie.playback.mouse.simplifyAnimation"));
}

void InitPinConf()
{
    GlobalSettings::Pin& s = GlobalSettings::instance().pin;
    const QString major = QStringLiteral("Pin");
    const QString g = major + QLatin1Char('.');
    flagsRow("Supported pin types", {"Image", "Text", "File", "Color", "Latex Formula"}, {1, 2, 4, 8, 16},
             &s.pinSupportedType, major, QStringLiteral("PinSupportedType"));
    boolRow("Restore unclosed pin on startup", &s.restoreUnclosedOnStartup, major,
            QStringLiteral("restoreUnclosedOnStartup"));
    boolRow("Text is selectable by default", &s.defaultTextSelectable, major,
            QStringLiteral("defalutTextSelectable"));
    flagsRow("Prohibited operations when locked",
             {"Disable move", "Disable close by click", "Disable close by key", "Disable accept drag"},
             {1, 2, 4, 8}, &s.lockType, major, QStringLiteral("LockType"));
    boolRow("Show Locked Tips", &s.showLockTips, major, QStringLiteral("showLockTips"));
    boolRow("Show Menu Shortcut", &s.showMenuShortcut, major, QStringLiteral("showMenuShortcut"));
    choiceRow("Pin display position",
              {"Screenshot location", "Mouse location", "Primary screen center", "Mouse screen center"},
              {0, 1, 2, 3}, &s.pinPosition, major, QStringLiteral("PinPosition"));
    choiceRow("Order of Restore Pin", {"Sort by closure time", "Sort by creation time"}, {0, 1},
              &s.restorePinRange, major, QStringLiteral("restorePinRange"));
    flagsRow("Secondary confirmation required",
             {"Close pin via key", "Destroy pin via key", "Close pin via mouse", "Destroy pin via mouse"},
             {1, 2, 4, 8}, &s.confirmationFlags, major, QStringLiteral("ConfirmationFlags"));
    boolRow("Show Window Shadow", &s.showWindowShadow, major, QStringLiteral("ShowWindowShadow"));
    // Trimming the closed pins to the new limit waits for the pin manager.
    numberRow("Number of historical pin retained", &s.maxHistoryCount, 0, 99999, major,
              QStringLiteral("MaxHistoryCount"));
    numberRow("Pin window default opacity", &s.defaultTransparency, 10, 100, major,
              QStringLiteral("DefaultTransparency"));
    numberRow("Zoom step size using scroll wheel (%)", &s.wheelScaleStep, 1, 100, major,
              QStringLiteral("WheelScaleStep"));
    numberRow("Fine-tune zoom step size using scroll wheel (%)", &s.wheelScaleStepFine, 1, 100, major,
              QStringLiteral("WheelScaleStepFine"));
    numberRow("Step of wheel to adjust the opacity (%)", &s.wheelOpacityStep, 1, 100, major,
              QStringLiteral("WheelOpacityStep"));
    numberRow("Opacity reduced with mouse penetration enabled", &s.maxOpacityMousePenetration, 10, 100, major,
              QStringLiteral("maxOpacityMousePenetration"));
    manage()->addConfBool("Show toolbar when mouse penetration enabled", &s.showMouseThroughToolBar, major,
                          QStringLiteral("showMouseThroughToolBar"), QString(),
                          ZuvConf::ConfDefWidgetMousePenetrationToolBar::create);
    const QList<const char*> scaleModes = {"Disable",          "BaseOnMouse",    "BaseOnCenter",
                                           "BaseOnTopLeft",    "BaseOnTopRight", "BaseOnBottomLeft",
                                           "BaseOnBottomRight"};
    choiceRow("Mouse wheel zoom mode", scaleModes, {}, &s.mouseWheelScaleMode, major,
              QStringLiteral("MouseWheelScaleMode"));
    choiceRow("Middle button zoom mode", scaleModes, {}, &s.midButtonScaleMode, major,
              QStringLiteral("MidButtonScaleMode"));
    boolRow("Use borders to control window size", &s.resizeByMouseOnBorder, major,
            QStringLiteral("resizeByMouseOnBorder"));
    choiceRow("When repeating pin",
              {"No Action", "Shake pin window", "Restore last close pin window", "Repeat pin"}, {0, 1, 2, 3},
              &s.actionOnRepeatPin, major, QStringLiteral("ActionOnRepeatPin"));
    choiceRow("When the pin is replaced", {"No Action", "Close source pin", "Destory source pin"}, {0, 1, 2},
              &s.actionOnReplace, major, QStringLiteral("ActionOnReplace"));
    // Refreshing the open pins' titles waits for the pin manager.
    choiceRow("Title position", {"Bottom center", "Top center"}, {0, 1}, &s.titlePosition, major,
              QStringLiteral("TitlePosition"));
    choiceRow("Image type when saving or copying", {"Displayed Image", "Original image"}, {0, 1},
              &s.saveCopyImageType, major, QStringLiteral("SaveCopyImageType"));
    boolRow("Pin window stays on top", &s.staysOnTop, major, QStringLiteral("staysOnTop"));
    boolRow("Show taskbar icon when pin is unpinned from top", &s.showTaskbarIconWhenUnpinned, major,
            QStringLiteral("showTaskbarIconWhenUnpinned"));
    boolRow("Auto shrink when Pin is too large", &s.fitToScreen, major, QStringLiteral("fitToScreen"));
    boolRow("Hide other pins when shaking", &s.hideOthersOnShake, major, QStringLiteral("hideOthersOnShake"));
    boolRow("Keep other pins hidden when creating a new pin", &s.keepOtherPinsHiddenOnNewPin, major,
            QStringLiteral("keepOtherPinsHiddenOnNewPin"));
    boolRow("Enable wheel zoom in thumbnail mode", &s.enableWheelZoomInRoiMode, major,
            QStringLiteral("enableWheelZoomInRoiMode"));
    boolRow("Text selectable in thumbnail mode", &s.textSelectableInRoiMode, major,
            QStringLiteral("textSelectableInRoiMode"));
    choiceRow("Thumbnail zoom mode", {"Scale thumbnail and content", "Scale content only"}, {0, 1},
              &s.thumbnailZoomMode, major, QStringLiteral("thumbnailZoomMode"));

    const QString image = QStringLiteral("Image");
    choiceRow("Transparent layer processing by default",
              {"Ignore Mouse", "Accepting Mouse", "Checkerboard Image"}, {0, 1, 2}, &s.imageTransparentLayer,
              major, image, QStringLiteral("transparentLayer"));
    boolRow("Smooth zoom", &s.imageSmoothZoom, major, image, QStringLiteral("smoothZoom"));
    boolRow("Show text menu", &s.imageShowTextPopupMenu, major, image, QStringLiteral("ShowTextPopupMenu"));
    manage()->addConfQString("Text highlight colors", &s.imageTextHighlightColors, major, image,
                             QStringLiteral("TextHighlightColors"), ZuvConf::ConfDefWidgetTextHighlightColors::create);

    // The default text font is the default family at 16 pixels, whatever the system font is.
    s.textFont = QFont(GetDefaultFontFamily());
    s.textFont.setPixelSize(16);
    // Re-laying out the text pins after a change waits for the pin manager.
    const QString text = QStringLiteral("Text");
    numberRow("Plain text max width", &s.textMaxTextWidth, 32, 9999, major, text,
              QStringLiteral("pinTextMaxTextWidth"));
    numberRow("Text padding", &s.textMaxTextPadding, 0, 100, major, text,
              QStringLiteral("pinTextMaxTextPadding"));
    choiceRow("Double-click pin text selection", {"Paragraph", "Single line"}, {0, 1},
              &s.textDoubleClickSelection, major, text, QStringLiteral("DoubleClickSelection"));
    boolRow("Display HTML style", &s.textDisplayHtmlStyle, major, text, QStringLiteral("DisplayHtmlStyle"));
    numberRow("HTML max width", &s.textHtmlMaxWidth, 32, 9999, major, text,
              QStringLiteral("pinHtmlMaxWidth"));
    boolRow("Adaptive screen DPI", &s.textAdaptiveDpi, major, text, QStringLiteral("AdptiveDPI"));
    manage()->addConfQFont("Text font", &s.textFont, major, text, QStringLiteral("Font"));
    manage()->addConfQColor("Text color", &s.textColor, major, text, QStringLiteral("Color"));
    manage()->addConfQColor("Background color", &s.textBackgroundColor, major, text,
                            QStringLiteral("BackgroudColor"));
    boolRow("Confirmation is required when pin long text", &s.textLongTextWarning, major, text,
            QStringLiteral("longTextWarning"));
}

void InitPostProcessConf()
{
    GlobalSettings::Pin& s = GlobalSettings::instance().pin;
    reg(QStringLiteral("PostProcess.Shot.Modules"), &s.postProcessShotModules);
    reg(QStringLiteral("PostProcess.Shot.Enable"), &s.postProcessShotEnable);
    reg(QStringLiteral("PostProcess.Shot.EnableForEveryShot"), &s.postProcessShotEnableForEveryShot);
    reg(QStringLiteral("PostProcess.blur.strength"), &s.postProcessBlurStrength);
    reg(QStringLiteral("PostProcess.blur.color"), &s.postProcessBlurColor);
    reg(QStringLiteral("PostProcess.border.strength"), &s.postProcessBorderStrength);
    reg(QStringLiteral("PostProcess.border.color"), &s.postProcessBorderColor);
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
    const QString major = QStringLiteral("Save");
    const QString g = major + QLatin1Char('.');
    numberRow("Save image quality (0-100)", &s.saveQuality, 0, 100, major, QStringLiteral("SaveQuality"));
    flagsRow("After Manual/Quick Save", {"Copy File", "Copy Path"}, {1, 2}, &s.afterSaveActions, major,
             QStringLiteral("AfterSaveActions"));
    boolRow("Write EXIF information when copying/saving", &s.writeExif, major, QStringLiteral("WriteExif"));
    // The four path rows, in the page's order, each with the settings below it.
    ZuvConf::ConfItem* manual = manage()->addConfQString("Manual save", &s.manualSave, major,
                                                         QStringLiteral("ManualSave"), QString(),
                                                         ZuvConf::ConfWidgetManualSave::CreatConfWidget);
    subSetting(manual, "rememberLastExt", &s.rememberLastExt);
    ZuvConf::ConfItem* quick = manage()->addConfQString("Quick save", &s.quickSave, major,
                                                        QStringLiteral("QuickSave"), QString(),
                                                        ZuvConf::ConfWidgetQuickSave::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "QuickSave", kLocal, true);
    subSetting(quick, "showNotification", &s.quickSaveShowNotification);
    subSetting(quick, "notifAction", &s.quickSaveNotifAction);
    subSetting(quick, "whenConflict", &s.quickSaveWhenConflict);
    ZuvConf::ConfItem* recording = manage()->addConfQString(
        "Quick Recording", &s.quickRecording, major, QStringLiteral("QuickRecording"), QString(),
        ZuvConf::ConfWidgetQuickRecording::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "QuickRecording", kLocal, true);
    subSetting(recording, "enable", &s.quickRecordingEnable, kLocal);
    subSetting(recording, "whenConflict", &s.quickRecordingWhenConflict, kLocal);
    ZuvConf::ConfItem* autoSave = manage()->addConfQString("Auto save", &s.autoSave, major,
                                                           QStringLiteral("AutoSave"), QString(),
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
    const QString m = QStringLiteral("Mark");
    const QString g = m + QLatin1Char('.');
    manage()->addConfBool("Use the same color for all tools", &s.useTheSameColorForAllTools, m,
                          QStringLiteral("UseTheSameColorForAllTools"), QString(),
                          ZuvConf::ConfWidgetColorPalette::create);
    choiceRow("Mark secondary editing",
              {"Disable", "Enable", "Completely Disable", "Only Text Annotation Available"}, {0, 1, 2, 4},
              &s.markSecondaryEditing, m, QStringLiteral("MarkSecondaryEditing"));
    choiceRow("Quick setting mark", {"Disable", "Enable"}, {0, 1}, &s.quicklySetMarkRect, m,
              QStringLiteral("QuicklySetMarkRect"));
    choiceRow("Pencil cursor type", {"Cross and circle", "Cross", "Circle"}, {3, 1, 2}, &s.pencilCursorType,
              m, QStringLiteral("PencilCursorType"));
    numberRow("Pencil maximum width", &s.maxPencilWidth, 0, 999, m, QStringLiteral("MaxPencilWidth"));
    boolRow("Remember the last used annotation tool in pin", &s.rememberLastToolInPin, m,
            QStringLiteral("rememberLastToolInPin"));
    boolRow("Remember the last used annotation tool in screenshots", &s.rememberLastToolInScreenShot, m,
            QStringLiteral("rememberLastToolInScreenShot"));
    boolRow("Limit annotation content to the selection", &s.limitContentToSelection, m,
            QStringLiteral("LimitContentToSelection"));
    manage()->addConfBool("Adjustment of mark buttons", &GlobalSettings::instance().placeholder, m,
                          QStringLiteral("AdjustmentMarkButtons"), QString(), ConfActionGroupEdit::createMarkButtons);
    boolRow("Disable mouse wheel to adjust annotation tools", &s.disableMouseWheelAdjustTool, m,
            QStringLiteral("DisableMouseWheelAdjustTool"));
    numberRow("Quick mark padding", &s.quickMarkPadding, 0, 999, m, QStringLiteral("QuickMarkPadding"));
    choiceRow("Display of rounded corner control points",
              {"not shown", "Keeps showing", "Displayed when mouse is hovered"}, {0, 1, 2},
              &s.geometryControlPointDisplay, m, QStringLiteral("Geometry"),
              QStringLiteral("controlPointDisplay"));
    const QString serial = QStringLiteral("Serial");
    boolRow("Modify other item when deleting serial item", &s.serialAutoUpdate, m, serial,
            QStringLiteral("autoUpdateSerialItemWhenDelteSerialItem"));
    boolRow("Serial number starts from 0 by default", &s.serialStartFromZero, m, serial,
            QStringLiteral("startFromZero"));
    boolRow("Global serial numbering", &s.serialGlobalCounting, m, serial, QStringLiteral("globalCounting"))
        ->setConfChangedCallback([](const QString&, const ConfValue* value) {
            if (!value->get<bool>()) {
                // Numbering starts again the next time it is switched on.
                LocalStorage.remove(QStringLiteral("Mark.Serial.GlobalSerialIndex"));
                LocalStorage.save();
            }
        });
    ZuvConf::ConfItem* outline =
        manage()->addConfQString("Serial foreground color", &s.serialOutlineColorMode, m, serial,
                                 QStringLiteral("outlineColorMode"), ZuvConf::ConfWidgetSerialOutlineColor::create);
    subSetting(outline, "color", &s.serialOutlineColor);
    choiceRow("Serial text size", {"Large", "Medium", "Small"}, {0, 1, 2}, &s.serialTextSizeLevel, m, serial,
              QStringLiteral("textSizeLevel"));
    choiceRow("Serial arrow size", {"Large", "Medium", "Small"}, {0, 1, 2}, &s.serialArrowSizeLevel, m,
              serial, QStringLiteral("arrowSizeLevel"));
    choiceRow("Pencil drawing mode while holding down shift",
              {"free angle straight line", "Align to 45 degree straight line",
               "Align to 30 degree straight line", "Align to 15 degree straight line",
               "Align to 10 degree straight line", "Align to 5 degree straight line"},
              {0, 1, 2, 3, 4, 5}, &s.pencilShiftMode, m, QStringLiteral("Pencil"),
              QStringLiteral("pencilShiftMode"));
    boolRow("Smooth handwriting", &s.pencilSmoothHandwriting, m, QStringLiteral("Pencil"),
            QStringLiteral("smoothHandwriting"));
    choiceRow("Broken line join style", {"Rounded corner", "Sharp corner (Miter)"}, {1, 0},
              &s.brokenLineJoinStyle, m, QStringLiteral("Broken line"),
              QStringLiteral("brokenLineJoinStyle"));
    choiceRow("Broken line cap style", {"Rounded cap", "Square cap"}, {1, 0}, &s.brokenLineCapStyle, m,
              QStringLiteral("Broken line"), QStringLiteral("brokenLineCapStyle"));
    boolRow("Double-click arrow to disable comment", &s.arrowDisableDoubleClickComment, m,
            QStringLiteral("Arrow"), QStringLiteral("disableArrowDoubleClickComment"));
    boolRow("Hide curve control points", &s.arrowDisableCurveControlPoint, m, QStringLiteral("Arrow"),
            QStringLiteral("disableArrowCurveControlPoint"));
    choiceRow("Default mode", {"Any-angle mode", "Eight-direction mode"}, {0, 1}, &s.highlighterDefaultMode,
              m, QStringLiteral("Highlighter"), QStringLiteral("defaultMode"));
    // The values are Qt's text wrap modes.
    choiceRow("Automatic line wrap mode",
              {"No Wrapping", "Anywhere Wrapping", "Word Boundary or Anywhere Wrapping"}, {0, 3, 4},
              &s.textAutoLineWrap, m, QStringLiteral("Text"), QStringLiteral("textAutoLineWrap"));
    boolRow("Eraser enables secondary editing", &s.eraserReEditing, m, QStringLiteral("Eraser"),
            QStringLiteral("eraserReEditing"));
    boolRow("Automatically process privacy mosaic", &s.autoProcessPrivacyMosaic, m,
            QStringLiteral("Auto Mosaic"), QStringLiteral("autoProcessPrivacyMosaic"));
    boolRow("Automatically add watermark when taking screenshot", &s.autoAddWatermarkInScreenShot, m,
            QStringLiteral("Watermark"), QStringLiteral("autoAddWatermarkInScreenShot"));
    initMarkEdit();
}

void InitShortcutsConf()
{
    GlobalSettings& gs = GlobalSettings::instance();
    // The pages of user actions and built-in shortcuts are widgets of their own over placeholder
    // keys.
    manage()->addConfBool("Shortcuts/Actions", &gs.placeholder, QStringLiteral("Shortcuts/Actions"),
                          QStringLiteral("Global Shortcuts"), QString(),
                          ZuvConf::ConfWidgetActions::CreatConfWidget);
    boolRow("Disable shortcuts when in full-screen games", &gs.shortcuts.disableOnGameFullScreen,
            QStringLiteral("Shortcuts/Actions"), QStringLiteral("disableOnGameFullScreen"));
    manage()->addConfBool("Built-in Shortcut", &gs.placeholder, QStringLiteral("Built-in Shortcut"),
                          QStringLiteral("Built-in Shortcut"), QString(),
                          ZuvConf::ConfWidgetBuiltInShortcut::CreatConfWidget);
    manage()->setConfigClassFlag(QStringLiteral("Built-in Shortcut"), 1);
    boolRow("Mixing keypad and main keyboard", &gs.shortcuts.mixingKeypadMainKeyboard,
            QStringLiteral("Built-in Shortcut"), QStringLiteral("MixingKeypadMainKeyboard"));
}

void InitPinMouseConf()
{
    GlobalSettings::PinMouse& s = GlobalSettings::instance().pinMouse;
    const struct
    {
        const char* name;
        int kind;
        const char* label;
        int* variable;
    } rows[] = {
        {"mouseScale", 0, "Scale", &s.scale},
        {"mouseScaleFineTune", 0, "Fine-tune scale", &s.scaleFineTune},
        {"mouseOpacity", 0, "Adjust transparency", &s.opacity},
        {"mouseClose", 1, "Close", &s.close},
        {"mouseCopyAndClose", 1, "Copy content and close", &s.copyAndClose},
        {"mouseDestory", 1, "Destory", &s.destroy},
        {"mouseReset", 1, "Reset", &s.reset},
        {"selectRoiRegion", 2, "Select thumbnail region", &s.selectRoiRegion},
        {"mouseRoi", 1, "Thumbnail", &s.roi},
        {"moveRoiRegion", 2, "Move thumbnail region", &s.moveRoiRegion},
        {"mouseCopy", 1, "Copy content", &s.copy},
        {"mouseCopyText", 1, "Copy Text", &s.copyText},
        {"mouseMenu", 1, "Menu", &s.menu},
        {"mouseMarkBar", 1, "Markup Toolbar", &s.markBar},
        {"mouseAdjust", 2, "Adjustment", &s.adjust},
        {"mouseAdjustWithoutFloatLayer", 2, "Ignore OCR adjustment", &s.adjustWithoutFloatLayer},
        {"mouseDragContent", 2, "Drag content", &s.dragContent},
        {"mouseMultiSelect", 1, "Multi-select", &s.multiSelect},
    };
    for (const auto& row : rows) {
        manage()->addConfMouseAction(row.label, row.variable, row.kind, QStringLiteral("Mouse"),
                                     QStringLiteral("Pin"), QLatin1String(row.name));
    }
}

void InitGlobalMouseConf()
{
    GlobalSettings::GlobalMouse& s = GlobalSettings::instance().globalMouse;
    const QString major = QStringLiteral("Global Mouse");
    manage()->addMajorConfItemIfNotExist(major);
    // Registered in the page's order, which is not the order of the array.
    static const struct
    {
        const char* name;
        const char* label;
        int index;
    } rows[] = {{"shotAndPin", "Screenshot and pin", 0},
                {"shotAndCopy", "Screenshot and copy", 1},
                {"shotAndCopyOcr", "Screenshot and copy text", 2},
                {"shotAndQuickSave", "Screenshot and quick save", 5},
                {"shotAndTranslate", "Screenshot and translate", 6},
                {"shotAndEdit", "Screenshot and edit", 3},
                {"shotAndSave", "Screenshot and save", 4},
                {"shotAndLongShot", "Long shot", 7},
                {"shotAndGifShot", "Gif shot", 8}};
    const auto reapply = [](const QString&, const ConfValue*) { applyGlobalMouseConf(); };
    for (const auto& row : rows) {
        // Drag gestures only, always with a modifier key.
        ZuvConf::ConfItem* item =
            manage()->addConfMouseAction(row.label, &s.actions[row.index], 2, major, QLatin1String(row.name));
        item->properties.insert(QStringLiteral("ModifierRequired"), true);
        item->setConfChangedCallback(reapply);
    }
    manage()->addConfBool("Show Mask when using Global Mouse Screenshot", &s.displayMaskOnShot, major,
                          QStringLiteral("displayMaskOnShot"), QString(),
                          ZuvConf::ConfWidgetClearGlobalMouse::CreatConfWidget);
    manage()
        ->addConfQString("Ignore Process List", &s.ignoreProcessList, major, QStringLiteral("ignoreProcessList"),
                         QString(), ZuvConf::ConfWidgetGlobalMouseIgnoreProcessList::CreatConfWidget)
        ->setConfChangedCallback(reapply);
}

void setGlobalMouseConfApplier(std::function<void()> applier)
{
    globalMouseApplier() = std::move(applier);
}

void applyGlobalMouseConf()
{
    // Before the gesture hook exists there is nothing to apply: it reads the settings as it starts.
    if (globalMouseApplier()) {
        globalMouseApplier()();
    }
}


void InitExportImportConf()
{
    GlobalSettings& gs = GlobalSettings::instance();
    manage()->addConfBool("Export/Import", &gs.placeholder, QStringLiteral("Export/Import"),
                          QStringLiteral("Export/Import"), QString(),
                          ZuvConf::ConfWidgetConfigManage::CreatConfWidget);
    reg(QStringLiteral("Export/Import.Export/Import.NonDefaultConfigItemsFontNotBold"),
        &gs.nonDefaultConfigItemsFontNotBold);
}

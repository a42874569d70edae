#include "config/SettingsGroups.h"

#include "config/GlobalSettings.h"
#include "config/NetworkProxyUtils.h"
#include "config/SealedSettingText.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "systemutils/ShellIntegration.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QDebug>
#include <QDir>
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

QString desktopFolder()
{
    return QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

} // namespace

void InitPinSystemConf()
{
    GlobalSettings::System& s = GlobalSettings::instance().system;
    const QString g = QStringLiteral("System.");
    ZuvConf::ZuvConfManage* manage = ZuvConf::ZuvConfManage::instance();
    manage->addConfLanguage("Language", &s.language, QStringLiteral("System"), QStringLiteral("Language"));
    reg(g + "IgnoreCopyMacros", &s.ignoreCopyMacros);
    reg(g + "Clipboard.CopyImageFileFormat", &s.copyImageFileFormat);
    reg(g + "Text Recognition.OcrLayout", &s.ocrLayout);
    reg(g + "Text Recognition.CopyTextConfirmation", &s.copyTextConfirmation);
    reg(g + "Text Recognition.PunctuationProcessing", &s.punctuationProcessing);
    reg(g + "Text Recognition.Language", &s.ocrLanguage);
    reg(g + "Translate.Language", &s.translateLanguage);
    reg(g + "Text Recognition.RemoveSpaces", &s.ocrRemoveSpaces);
    reg(g + "Translate.TranslationMode", &s.translationMode);
    reg(g + "Translate.FallbackLanguage", &GlobalSettings::instance().placeholder);
    reg(g + "Translate.FallbackLanguage.enableFallbackLanguage", &s.enableFallbackLanguage);
    reg(g + "Translate.FallbackLanguage.fallbackLanguage", &s.fallbackLanguage);
    // The key is a secret: kept on this machine and stored sealed.
    reg(g + "Translate.TranslateKey", &s.translateKey, kLocal);
    SealedSettingText::install(g + "Translate.TranslateKey");
    reg(g + "Taskbar Tray.SingleClickAction", &s.traySingleClickAction);
    reg(g + "Taskbar Tray.DoubleClickAction", &s.trayDoubleClickAction);
    reg(g + "Taskbar Tray.MidClickAction", &s.trayMidClickAction);
    manage->addConfAutoRun("Start automatically after boot", &s.runAfterBoot, QStringLiteral("System"),
                           QStringLiteral("Run After Boot"));
    ConfStorage::instance()->setFlag(g + "Run After Boot", kLocal, true);
    reg(g + "Explorer Context Menu", &s.explorerContextMenu, kLocal);
    reg(g + "DesktopToolBar", &s.desktopToolBar);
    if (IsCurrentAdminUser()) {
        reg(g + "Run After Boot.RunAsAdmin", &s.runAsAdmin, kLocal);
    } else {
        s.runAsAdmin = false;
        LocalStorage.remove(QStringLiteral("RunAsAdmin"));
    }
    reg(g + "Update.UpgradeMode", &s.upgradeMode, kIndependent);
    reg(g + "Update.UpgradeMode.UpgradeType", &s.upgradeType, kIndependent);
    reg(g + "Network Proxy.NetworkProxy", &s.networkProxy, kLocal);
    ConfStorage::instance()->setConfChangedCallback(g + "Network Proxy.NetworkProxy",
                                                    [](const QString&, const ConfValue*) {
                                                        NetworkProxyUtils::ApplyConfigProxyToAppliction();
                                                    });
    reg(g + "Share Analytics.UploadCrashInformation", &s.uploadCrashInformation);
}

void setConfSystemRunAfterBoot(bool on)
{
    qInfo().noquote() << "[setConfSystemRunAfterBoot] Setting run after boot" << (on ? "true" : "false");
    ConfStorage::instance()->set(QStringLiteral("System.Run After Boot"), on);
}

void InitAccoutConf()
{
    // The account page stores nothing of its own; its row comes with the account service.
}

void InitAppearanceConf()
{
    GlobalSettings::Appearance& s = GlobalSettings::instance().appearance;
    const QString g = QStringLiteral("Appearance.");
    reg(g + "ThemeMode", &s.themeMode);
    reg(g + "ThemeFont", &s.themeFont, kIndependent);
    reg(g + "Theme Color", &s.themeColor);
    reg(g + "Lock Color", &s.lockColor);
    reg(g + "Mask Color", &s.maskColor);
    reg(g + "Mouse Penetration Color", &s.mousePenetrationColor);
    reg(g + "TrayIcon", &s.trayIcon, kLocal);
    reg(g + "TrayIcon.color", &s.trayIconColor, kLocal);
    reg(g + "ToolBarIconSize", &s.toolBarIconSize);
    reg(g + "ColorDialogStyle", &s.colorDialogStyle);
    reg(g + "SaveDialogStyle", &s.saveDialogStyle);
    reg(g + "Screenshot.SelectionBorderWidth", &s.selectionBorderWidth);
    reg(g + "Screenshot.SelectionBorderColorMode", &s.selectionBorderColorMode);
    reg(g + "Screenshot.SelectionBorderColorMode.color", &s.selectionBorderColor);
    reg(g + "Screenshot.AnchorDisplayMode", &s.anchorDisplayMode);
    reg(g + "Screenshot.ShowPresetSwitchAnimation", &s.showPresetSwitchAnimation);
}

void InitScreenshotConf()
{
    GlobalSettings::Screenshot& s = GlobalSettings::instance().screenshot;
    const QString g = QStringLiteral("Screenshot.");
    reg(g + "enableRoundRect", &s.enableRoundRect);
    reg(g + "roundRectRatio", &s.roundRectRatio);
    reg(g + "SizeUnit", &s.sizeUnit);
    reg(g + "SizeDisplayItems", &s.sizeDisplayItems);
    reg(g + "UIDetection", &s.uiDetection);
    reg(g + "ElementDetectionPadding", &s.elementDetectionPadding);
    reg(g + "PolygonCornerRadius", &s.polygonCornerRadius);
    reg(g + "AutoDetectBoundaries", &s.autoDetectBoundaries);
    reg(g + "CursorCaptureType", &s.cursorCaptureType);
    reg(g + "ShowAuxiliaryTiming", &s.showAuxiliaryTiming);
    reg(g + "AuxiliaryItem", &s.auxiliaryItem);
    reg(g + "ShowInfoBar", &s.showInfoBar);
    reg(g + "ShowMagnifying", &s.showMagnifying);
    reg(g + "MagnifierContent", &s.magnifierContent);
    reg(g + "MagnifierPower", &s.magnifierPower);
    reg(g + "MagnifyingShortCutTips", &s.magnifyingShortCutTips);
    reg(g + "MagnifyingGridLinesColor", &s.magnifyingGridLinesColor);
    reg(g + "MagnifierColorFormat", &s.magnifierColorFormat);
    reg(g + "MagnifierSmoothZoom", &s.magnifierSmoothZoom);
    reg(g + "ConfirmOnCloseByKey", &s.confirmOnCloseByKey);
    reg(g + "showShortCutTips", &s.showShortCutTips);
    reg(g + "qrCodeDetect", &s.qrCodeDetect);
    reg(g + "MaxHistoryScreenshotCount", &s.maxHistoryScreenshotCount);
    reg(g + "MaxHistoryScreenshotAreasCount", &s.maxHistoryScreenshotAreasCount);
    reg(g + "SaveAndCopy", &s.saveAndCopy);
    reg(g + "PasteAfterCopy", &s.pasteAfterCopy);
    reg(g + "Screenshot mode", &s.screenshotMode);
    reg(g + "HDRScreenshotFilter", &s.hdrScreenshotFilter);
    reg(g + "ScreenShotSoundTiming", &s.screenShotSoundTiming);
    reg(g + "ScreenshotLeftDoubleClickAction", &s.leftDoubleClickAction);
    reg(g + "ScreenshotMidClickAction", &s.midClickAction);
    reg(g + "ScreenshotWheelFunction", &s.wheelFunction);
    reg(g + "Long Screenshot.afterLongShotInitAction", &s.afterLongShotInitAction);
    reg(g + "Long Screenshot.AutoCrop", &s.longShotAutoCrop);
    reg(g + "Long Screenshot.RespondToShortcuts", &s.longShotRespondToShortcuts);
    reg(g + "ZoomOutOnCopy", &s.zoomOutOnCopy);
    reg(g + "DisplaySecondaryButton", &s.displaySecondaryButton);
    reg(g + "AdjustmentFunctionButtons", &GlobalSettings::instance().placeholder);
}

void InitPinConf()
{
    GlobalSettings::Pin& s = GlobalSettings::instance().pin;
    const QString g = QStringLiteral("Pin.");
    reg(g + "PinSupportedType", &s.pinSupportedType);
    reg(g + "restoreUnclosedOnStartup", &s.restoreUnclosedOnStartup);
    reg(g + "defalutTextSelectable", &s.defaultTextSelectable);
    reg(g + "LockType", &s.lockType);
    reg(g + "showLockTips", &s.showLockTips);
    reg(g + "showMenuShortcut", &s.showMenuShortcut);
    reg(g + "PinPosition", &s.pinPosition);
    reg(g + "restorePinRange", &s.restorePinRange);
    reg(g + "ConfirmationFlags", &s.confirmationFlags);
    reg(g + "ShowWindowShadow", &s.showWindowShadow);
    reg(g + "MaxHistoryCount", &s.maxHistoryCount);
    reg(g + "DefaultTransparency", &s.defaultTransparency);
    reg(g + "WheelScaleStep", &s.wheelScaleStep);
    reg(g + "WheelScaleStepFine", &s.wheelScaleStepFine);
    reg(g + "WheelOpacityStep", &s.wheelOpacityStep);
    reg(g + "maxOpacityMousePenetration", &s.maxOpacityMousePenetration);
    reg(g + "showMouseThroughToolBar", &s.showMouseThroughToolBar);
    reg(g + "MouseWheelScaleMode", &s.mouseWheelScaleMode);
    reg(g + "MidButtonScaleMode", &s.midButtonScaleMode);
    reg(g + "resizeByMouseOnBorder", &s.resizeByMouseOnBorder);
    reg(g + "ActionOnRepeatPin", &s.actionOnRepeatPin);
    reg(g + "ActionOnReplace", &s.actionOnReplace);
    reg(g + "TitlePosition", &s.titlePosition);
    reg(g + "SaveCopyImageType", &s.saveCopyImageType);
    reg(g + "staysOnTop", &s.staysOnTop);
    reg(g + "showTaskbarIconWhenUnpinned", &s.showTaskbarIconWhenUnpinned);
    reg(g + "fitToScreen", &s.fitToScreen);
    reg(g + "hideOthersOnShake", &s.hideOthersOnShake);
    reg(g + "keepOtherPinsHiddenOnNewPin", &s.keepOtherPinsHiddenOnNewPin);
    reg(g + "enableWheelZoomInRoiMode", &s.enableWheelZoomInRoiMode);
    reg(g + "textSelectableInRoiMode", &s.textSelectableInRoiMode);
    reg(g + "thumbnailZoomMode", &s.thumbnailZoomMode);
    // Image pins
    reg(g + "Image.transparentLayer", &s.imageTransparentLayer);
    reg(g + "Image.smoothZoom", &s.imageSmoothZoom);
    reg(g + "Image.ShowTextPopupMenu", &s.imageShowTextPopupMenu);
    reg(g + "Image.TextHighlightColors", &s.imageTextHighlightColors);
    // Text pins
    reg(g + "Text.pinTextMaxTextWidth", &s.textMaxTextWidth);
    reg(g + "Text.pinTextMaxTextPadding", &s.textMaxTextPadding);
    reg(g + "Text.DoubleClickSelection", &s.textDoubleClickSelection);
    reg(g + "Text.DisplayHtmlStyle", &s.textDisplayHtmlStyle);
    reg(g + "Text.pinHtmlMaxWidth", &s.textHtmlMaxWidth);
    reg(g + "Text.AdptiveDPI", &s.textAdaptiveDpi);
    reg(g + "Text.Font", &s.textFont);
    reg(g + "Text.Color", &s.textColor);
    reg(g + "Text.BackgroudColor", &s.textBackgroundColor);
    reg(g + "Text.longTextWarning", &s.textLongTextWarning);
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
    const QString g = QStringLiteral("Save.");
    reg(g + "SaveQuality", &s.saveQuality);
    reg(g + "AfterSaveActions", &s.afterSaveActions);
    reg(g + "WriteExif", &s.writeExif);
    reg(g + "ManualSave", &s.manualSave);
    reg(g + "ManualSave.rememberLastExt", &s.rememberLastExt);
    reg(g + "QuickSave", &s.quickSave, kLocal);
    reg(g + "QuickSave.showNotification", &s.quickSaveShowNotification);
    reg(g + "QuickSave.notifAction", &s.quickSaveNotifAction);
    reg(g + "QuickSave.whenConflict", &s.quickSaveWhenConflict);
    reg(g + "QuickRecording", &s.quickRecording, kLocal);
    reg(g + "QuickRecording.enable", &s.quickRecordingEnable, kLocal);
    reg(g + "QuickRecording.whenConflict", &s.quickRecordingWhenConflict, kLocal);
    reg(g + "AutoSave", &s.autoSave, kLocal);
    reg(g + "AutoSave.enable", &s.autoSaveEnable);
    reg(g + "AutoSave.autoCleanupEnabled", &s.autoCleanupEnabled);
    reg(g + "AutoSave.cleanupDays", &s.cleanupDays);
    reg(g + "AutoSave.whenConflict", &s.autoSaveWhenConflict);
    reg(g + "AutoSave.saveTypes", &s.autoSaveTypes);
}

void InitMarkConf()
{
    GlobalSettings::Mark& s = GlobalSettings::instance().mark;
    reg(QStringLiteral("Mark.Palette.Common"), &s.paletteCommon);
    reg(QStringLiteral("Mark.Palette.Mark"), &s.paletteMark);
    reg(QStringLiteral("Mark.PaletteLayout"), &s.paletteLayout);
    const QString g = QStringLiteral("Mark.");
    reg(g + "UseTheSameColorForAllTools", &s.useTheSameColorForAllTools);
    reg(g + "MarkSecondaryEditing", &s.markSecondaryEditing);
    reg(g + "QuicklySetMarkRect", &s.quicklySetMarkRect);
    reg(g + "PencilCursorType", &s.pencilCursorType);
    reg(g + "MaxPencilWidth", &s.maxPencilWidth);
    reg(g + "rememberLastToolInPin", &s.rememberLastToolInPin);
    reg(g + "rememberLastToolInScreenShot", &s.rememberLastToolInScreenShot);
    reg(g + "LimitContentToSelection", &s.limitContentToSelection);
    reg(g + "DisableMouseWheelAdjustTool", &s.disableMouseWheelAdjustTool);
    reg(g + "QuickMarkPadding", &s.quickMarkPadding);
    reg(g + "AdjustmentMarkButtons", &GlobalSettings::instance().placeholder);
    reg(g + "Geometry.controlPointDisplay", &s.geometryControlPointDisplay);
    reg(g + "Serial.autoUpdateSerialItemWhenDelteSerialItem", &s.serialAutoUpdate);
    reg(g + "Serial.startFromZero", &s.serialStartFromZero);
    reg(g + "Serial.globalCounting", &s.serialGlobalCounting);
    reg(g + "Serial.outlineColorMode", &s.serialOutlineColorMode);
    reg(g + "Serial.textSizeLevel", &s.serialTextSizeLevel);
    reg(g + "Serial.arrowSizeLevel", &s.serialArrowSizeLevel);
    reg(g + "Pencil.pencilShiftMode", &s.pencilShiftMode);
    reg(g + "Pencil.smoothHandwriting", &s.pencilSmoothHandwriting);
    reg(g + "Broken line.brokenLineJoinStyle", &s.brokenLineJoinStyle);
    reg(g + "Broken line.brokenLineCapStyle", &s.brokenLineCapStyle);
    reg(g + "Arrow.disableArrowDoubleClickComment", &s.arrowDisableDoubleClickComment);
    reg(g + "Arrow.disableArrowCurveControlPoint", &s.arrowDisableCurveControlPoint);
    reg(g + "Highlighter.defaultMode", &s.highlighterDefaultMode);
    reg(g + "Text.textAutoLineWrap", &s.textAutoLineWrap);
    reg(g + "Eraser.eraserReEditing", &s.eraserReEditing);
    reg(g + "Auto Mosaic.autoProcessPrivacyMosaic", &s.autoProcessPrivacyMosaic);
    reg(g + "Watermark.autoAddWatermarkInScreenShot", &s.autoAddWatermarkInScreenShot);
}

void InitShortcutsConf()
{
    GlobalSettings& gs = GlobalSettings::instance();
    reg(QStringLiteral("Shortcuts/Actions.Global Shortcuts"), &gs.placeholder);
    reg(QStringLiteral("Shortcuts/Actions.disableOnGameFullScreen"), &gs.shortcuts.disableOnGameFullScreen);
    reg(QStringLiteral("Built-in Shortcut.Built-in Shortcut"), &gs.placeholder);
    reg(QStringLiteral("Built-in Shortcut.MixingKeypadMainKeyboard"), &gs.shortcuts.mixingKeypadMainKeyboard);
}

void InitPinMouseConf()
{
    GlobalSettings::PinMouse& s = GlobalSettings::instance().pinMouse;
    const QString g = QStringLiteral("Mouse.Pin.");
    const struct
    {
        const char* name;
        int* variable;
    } rows[] = {
        {"mouseScale", &s.scale},
        {"mouseScaleFineTune", &s.scaleFineTune},
        {"mouseOpacity", &s.opacity},
        {"mouseClose", &s.close},
        {"mouseCopyAndClose", &s.copyAndClose},
        {"mouseReset", &s.reset},
        {"mouseRoi", &s.roi},
        {"mouseCopyText", &s.copyText},
        {"mouseDestory", &s.destroy},
        {"mouseCopy", &s.copy},
        {"mouseMenu", &s.menu},
        {"mouseMarkBar", &s.markBar},
        {"mouseAdjust", &s.adjust},
        {"mouseAdjustWithoutFloatLayer", &s.adjustWithoutFloatLayer},
        {"mouseDragContent", &s.dragContent},
        {"mouseMultiSelect", &s.multiSelect},
        {"moveRoiRegion", &s.moveRoiRegion},
        {"selectRoiRegion", &s.selectRoiRegion},
    };
    for (const auto& row : rows) {
        reg(g + QLatin1String(row.name), row.variable, kIndependent);
    }
}

void InitGlobalMouseConf()
{
    GlobalSettings::GlobalMouse& s = GlobalSettings::instance().globalMouse;
    const QString g = QStringLiteral("Global Mouse.");
    // Registered in the page's order, which is not the order of the array.
    static const struct
    {
        const char* name;
        int index;
    } rows[] = {{"shotAndPin", 0},       {"shotAndCopy", 1}, {"shotAndCopyOcr", 2},
                {"shotAndQuickSave", 5}, {"shotAndTranslate", 6}, {"shotAndEdit", 3},
                {"shotAndSave", 4},      {"shotAndLongShot", 7},  {"shotAndGifShot", 8}};
    for (const auto& row : rows) {
        reg(g + QLatin1String(row.name), &s.actions[row.index], kIndependent);
    }
    reg(g + "displayMaskOnShot", &s.displayMaskOnShot);
    reg(g + "ignoreProcessList", &s.ignoreProcessList);
}

void InitExportImportConf()
{
    GlobalSettings& gs = GlobalSettings::instance();
    reg(QStringLiteral("Export/Import.Export/Import"), &gs.placeholder);
    reg(QStringLiteral("Export/Import.Export/Import.NonDefaultConfigItemsFontNotBold"),
        &gs.nonDefaultConfigItemsFontNotBold);
}

#include "KeptWindowChecks.h"

namespace catalogx11 {

namespace {

// Reasons shared by several constructions.
const char* const kOneUse = "made for one use and deleted when it closes: nothing of it outlives a language";
const char* const kOwnerOneUse =
    "kept by a window that is made for each use and deleted when it closes: nothing of it outlives a language";
const char* const kNoText = "shows a picture, a frame or a number the program computes, no text of a catalogue";
const char* const kPaintedText =
    "shows only while another program drags something over the bar, and its one text (\"Drop here to "
    "pin\") is painted, in no accessibility tree a look could read; it is asked of the catalogue at each "
    "paint";

} // namespace

const QList<KeptWindowCheck>& keptWindowChecks()
{
    static const QList<KeptWindowCheck> checks{
        // The overlay made ahead of the next shot and what it holds.
        {"ScreenShotLauncher::prepareWindowsAhead", "ScreenShotWindow", "overlay", nullptr},
        {"ScreenShotView::prepareAhead", "ShotInfoButtonBar", "overlay", nullptr},
        {"ScreenShotView::prepareInfoBarsAhead", "ShotInfoBar", "overlay", nullptr},
        {"ScreenShotView::prepareShortcutTipsAhead", "ShortcutTipsWidget", "overlay", nullptr},
        {"PinRestoreQueue::prepareAhead", "", nullptr, "reads the pictures of pins to restore ahead; makes no window"},
        {"app/screenshot/ScreenShotLauncher.cpp", "ScreenShotWindow", "overlay", nullptr},
        {"libs/actionsbar/ActionsBar.cpp", "ActionsBar", "overlay", nullptr},
        {"app/editor/PointInfoLoupe.cpp", "PointInfoWidget", "overlay", nullptr},
        {"app/screenshot/ShotInfoBar.cpp", "FloatRectInfo", "overlay.areaInfo", nullptr},
        {"app/screenshot/ShotInfoButtonBar.cpp", "FloatPanelShadow", "overlay.shadow.panel", nullptr},
        {"app/screenshot/RoundedButton.cpp", "FloatPanelRoundRadius", "overlay.roundedCorner.panel", nullptr},
        {"app/editor/BtnActionGroup.cpp", "FloatPanelBtnActionGroup", "overlay.moreActions", nullptr},
        // A pin lives on across the change, its cached menu entries and its bar's panels with it.
        {"app/pins/kinds/image/PinWindowPixmap.cpp", "PinWindowPixmap", "pin.image.menu.*", nullptr},
        {"app/pins/PinWindowMenu.cpp", "KeyPassMenu", "pin.image.menu.moveToGroup", nullptr},
        {"app/pins/kinds/text/PinWindowText.cpp", "PinWindowText", "pin.text.*", nullptr},
        {"app/pins/kinds/color/PinWindowColor.cpp", "PinWindowColor", "pin.color.*", nullptr},
        {"app/pins/kinds/files/PinWindowFile.cpp", "PinWindowFile", "pin.file.*", nullptr},
        {"app/pins/kinds/animation/PinWindowDynamicPicture.cpp", "PinWindowDynamicPicture", "pin.animation.*",
         nullptr},
        {"app/pins/kinds/latex/PinWindowLatex.cpp", "PinWindowLatex", nullptr,
         "a formula pin is made by the formula window, whose typesetting the catalogue's copy does not run; "
         "its own menu entries are dropped at a change like the image pin's (LanguageRemade)"},
        {"app/pins/kinds/winroi/PinWindowWinRoi.cpp", "PinWindowWinRoi", nullptr,
         "a pin of a live window region mirrors another program's window; its menu is the pins' own "
         "(PinWindowMenu), checked on the image pin"},
        {"app/editor/EditActions.cpp", "FloatPanelRoundRadius", "pin.image.bar.tool.Magnifier.rectangle.shape",
         nullptr},
        {"app/editor/EditCtrlSizeCtrl.cpp", "FloatPanelSizeCtrl", "pin.image.bar.tool.Geometry.cornerRadius", nullptr},
        {"app/editor/items/serial/SerialSytleLabel.cpp", "SerialStylePanel", "pin.image.bar.tool.Serial.style",
         nullptr},
        {"app/editor/items/spotlight/HighLightActions.cpp", "FloatPanelHighLightStroke",
         "pin.image.bar.tool.HighLight.stroke.strokeWidth", nullptr},
        {"app/editor/items/text/TextEditActions.cpp", "FloatPanelTextOutline", "pin.image.bar.tool.Text.outline",
         nullptr},
        {"app/editor/items/text/TextEditActions.cpp", "FloatPanelTextBackground",
         "pin.image.bar.tool.Text.background.background", nullptr},
        {"app/pins/kinds/image/PinWindowPixmap.cpp", "KeyPassMenu", "pin.image.menu.imageProcessing", nullptr},
        {"app/editor/items/watermark/WatermarkActions.cpp", "FloatPanelWatermarkStyle",
         "pin.image.bar.tool.Watermark.style", nullptr},
        {"libs/widget/ColorSelectButton.cpp", "QMenu", nullptr,
         "holds preset colours only in the pin group dialogs, which are made for each use and deleted when "
         "they close"},
        {"libs/widget/JuxPopupDropdownButton.cpp", "JuxPopupMenu", "pin.image.bar.menu.Geometry", nullptr},
        {"app/pins/PinWindowRouteGroups.cpp", "PinGroupWindow", "pinGroups", nullptr},
        {"app/pins/PinWindowTransfer.cpp", "PinTitle", nullptr, "shows the title the user gave the pin"},
        {"app/pins/ScaleOpacityIndicateItem.cpp", "PinNoteWindow", nullptr, kNoText},
        {"app/pins/MouseThroughCtrl.cpp", "JuxFeatureGuidePanel", nullptr,
         "a one-time guide: made when the click-through bar first shows it, then never again"},
        {"app/pins/selection/PinMutilSelect.cpp", "KeyPassMenu", nullptr, kOneUse},
        {"app/pins/ClearRecordDialog.cpp", "ClearRecordDialog", nullptr, kOneUse},
        {"app/pins/groups/PinGroupManageWindow.cpp", "PinGroupManageWindow", nullptr, kOneUse},
        {"app/ocr/OcrTextLayerItem.cpp", "JuxBubbleMenu", nullptr,
         "made anew each time text of a pin is selected, the one before deleted"},
        // The settings window stays open while its language is switched; what it keeps is its own.
        {"libs/configuration/ConfigurationWindow.cpp", "ConfigurationWindow", "settings.*", nullptr},
        {"app/config/pages/ConfLanguage.cpp", "QMenu", nullptr, kOneUse},
        {"app/config/pages/ConfWidgetFallbackLanguage.cpp", "QMenu", nullptr, kOneUse},
        {"app/config/EditActionDialog.cpp", "QMenu", nullptr, kOwnerOneUse},
        {"app/config/ManualSaveVarHelpDialog.cpp", "ManualSaveVarHelpDialog", nullptr, kOneUse},
        {"app/config/pages/ColorFormatListWidget.cpp", "ColorFormatManageDialog", nullptr, kOneUse},
        {"app/config/pages/DebugInfoDialog.cpp", "DebugInfoDialog", nullptr, kOneUse},
        {"app/config/pages/EditPaletteDialog.cpp", "EditPaletteDialog", nullptr, kOneUse},
        {"app/config/pages/ThirdLicenseDialog.cpp", "QMessageBox", nullptr, kOneUse},
        {"app/editor/arrange/BtnEditItemGroupConfigWidget.cpp", "BtnEditItemGroupConfigWidget", nullptr, kOneUse},
        // The recording frame and the playback window, with the panels of their bars.
        {"app/recording/ScreenRecordWindow.cpp", "ScreenRecordWindow", "recording", nullptr},
        {"app/recording/ScreenRecordWindowBar.cpp", "RecordModePanel", "recording.mode", nullptr},
        {"libs/movie/widgets/RecordAudioCtrlWidget.cpp", "FloatPlaneRecordAudioCtrl", "recording.sound", nullptr},
        {"libs/movie/widgets/KeyboardMouseCtrlLabel.cpp", "FloatPlaneKeyboardMouseCtrl", "recording.keysAndMouse",
         nullptr},
        {"libs/movie/widgets/JuxRecordFpsLabel.cpp", "FloatPlaneFps", "recording.frameRate", nullptr},
        {"libs/movie/widgets/JuxRecordTimeLable.cpp", "FloatPlaneRecordTime", "recording.time", nullptr},
        {"libs/movie/widgets/CameraCtrlWidget.cpp", "FloatPlaneCameraCtrl", nullptr,
         "shows only where a camera is present, which no test machine has"},
        {"app/recording/ScreenRecordWindowCamera.cpp", "CameraOverlayWidget", nullptr, kNoText},
        {"app/recording/ScreenRecordWindowQuick.cpp", "QuickExportProgressDialog", nullptr, kOwnerOneUse},
        {"app/recording/RecordingWindowsEntry.cpp", "ScreenPlaybackWindow", "playback", nullptr},
        {"libs/movie/widgets/CursorCtrlWidget.cpp", "FloatPlaneCursorCtrl", "playback.cursor", nullptr},
        {"libs/movie/widgets/KeyboardCtrlWidget.cpp", "FloatPlaneKeyboardCtrl", "playback.keys", nullptr},
        {"libs/movie/widgets/ProgressCtrlWidget.cpp", "FloatPlaneProgressCtrl", "playback.progress", nullptr},
        {"libs/movie/widgets/PlaySpeedLabel.cpp", "FloatPlanePlaySpeed", "playback.speed", nullptr},
        {"libs/movie/widgets/EncodeFormatLabel.cpp", "FloatPlaneEncodeFormat", "playback.format", nullptr},
        {"libs/movie/widgets/AudioCtrlWidget.cpp", "FloatPlaneAudioCtrl", nullptr,
         "shows only for a recording with sound; the playback window holding it is made for each recording"},
        {"app/recording/ScreenPlaybackWindow.cpp", "JuxMsgBox", nullptr, kOneUse},
        // The recognition, translation, table and formula windows and their menus.
        {"app/core/seams/OcrSeam.cpp", "OcrConfirmedDialog", "ocr", nullptr},
        {"app/ocr/OcrConfirmedDialog.cpp", "QMenu", "ocr.layout", nullptr},
        {"app/ocr/OcrConfirmedDialogMenus.cpp", "QMenu", "ocr.language", nullptr},
        {"app/ocr/OcrConfirmedDialogSpeech.cpp", "QMenu", "ocr.speech", nullptr},
        {"app/translation/TranslateDialogLauncher.cpp", "JuxTranslateDialog", "translation", nullptr},
        {"app/translation/JuxTranslateDialogStates.cpp", "QMenu", "translation.settings", nullptr},
        {"app/translation/TranslateSpeechControl.cpp", "QMenu", "translation.speech.source", nullptr},
        {"app/tablerec/JuxTableRecDialog.cpp", "QMenu", "table.settings", nullptr},
        {"app/tablerec/JuxTableRecDialogMenu.cpp", "QMenu", nullptr, kOneUse},
        {"libs/formularec/JuxFormulaRecDialogCopy.cpp", "FormulaCopyMenu", "formula.copy", nullptr},
        {"libs/formularec/JuxFormulaRecDialogSettings.cpp", "QMenu", "formula.settings", nullptr},
        // The long and the custom screenshot.
        {"app/longshot/LongShotLauncher.cpp", "LongShotWidget", "longshot", nullptr},
        {"app/longshot/LongShotWidget.cpp", "CropFloatPanel", "longshot.crop", nullptr},
        {"app/longshot/LongShotWidget.cpp", "LongShotMaskOverlay", nullptr, kNoText},
        {"app/longshot/LongShotWidgetCapture.cpp", "LongImagePreview", nullptr, kNoText},
        {"app/screenshot/custom/CustomScreenshot.cpp", "CustomScreenshot", "customShot", nullptr},
        {"app/screenshot/custom/CustomScreenshot.cpp", "CustomPresetDialog", nullptr, kOwnerOneUse},
        {"libs/widget2/DropdownSelect.cpp", "DropdownSelectPopup", "customShot.preset", nullptr},
        {"libs/widget2/DropdownSelect.cpp", "DropdownSelectPreview", nullptr, kNoText},
        {"libs/widget2/DropdownSelectPreview.cpp", "FloatingPanelTransition", nullptr, kNoText},
        // Windows and questions of their own.
        {"libs/auth/pages/LoginDialog.cpp", "LoginDialog", "signIn", nullptr},
        {"libs/widget/JuxCountdownDialog.cpp", "JuxCountdownDialog", "countdown", nullptr},
        {"libs/auth/pages/SignInOffer.cpp", "JuxMsgBox", nullptr, kOneUse},
        {"app/base/OptOutToast.cpp", "JuxToastsMessage", nullptr, kOneUse},
        {"app/screenshot/WechatCaptureTips.cpp", "WechatCaptureTipsDialog", nullptr, kOneUse},
        {"app/tour/TutorialController.cpp", "OnboardingWindow", nullptr, kOneUse},
        {"app/upgrade/JuxUpgrade.cpp", "UpdateWindow", nullptr, kOneUse},
        {"app/editor/items/comment/EmbedTextInputDialog.cpp", "FloatPanelEmbedTextStyle", nullptr, kOwnerOneUse},
        {"app/editor/items/watermark/WatermarkInputDialog.cpp", "QMenu", nullptr, kOwnerOneUse},
        {"app/editor/items/watermark/WatermarkLineEdit.cpp", "WatermarkInputDialog", nullptr, kOneUse},
        {"app/screenshot/ShotInfoBar.cpp", "JuxFeatureGuidePanel", nullptr,
         "a one-time guide: made when the overlay first shows it, in an overlay made in the language of the day"},
        {"libs/widget/JuxFontListView.cpp", "JuxFontListTooltip", nullptr,
         "shows the hovered font's name written in that font"},
        {"libs/widget/JuxPopupMenuButton.cpp", "QMenu", nullptr, kOneUse},
        {"libs/widget/JuxPermissionDialog.cpp", "FloatPanel", nullptr,
         "the permission dialog never shows on X11, where every permission counts as granted"},
        {"libs/widget2/JuxFolderTree.cpp", "JuxFolderDragPreview", nullptr, kNoText},
        // The tray's menu and the desktop bar, shown all the time or from the start.
        {"app/core/MainApplication.cpp", "QMenu", "tray.*", nullptr},
        {"app/desktopbar/JuxDesktopBar.cpp", "ToolBall", "desktopBall.*", nullptr},
        {"app/desktopbar/JuxDesktopBar.cpp", "ToolBallMenu", "desktopBar.*", nullptr},
        {"app/desktopbar/ToolBallMenu.cpp", "ToolBallMorePanel", "desktopBar.more", nullptr},
        {"app/desktopbar/ToolBallMenus.cpp", "QMenu", "desktopBall.menu.*", nullptr},
        {"app/desktopbar/ToolBallMenu.cpp", "ToolBallDropZone", nullptr, kPaintedText},
        {"app/desktopbar/ToolBall.cpp", "ToolBallDropZone", nullptr, kPaintedText},
    };
    return checks;
}

} // namespace catalogx11

// The window catalogue against the sources, as the drop test holds its targets to them: every
// place in app/ and libs/ that asks a question or gives a notice (a message box of ours or Qt's,
// a close question, a question of the settings, a warning box, a notice card) and every class of
// top-level window is reached by the catalogue (a question is opened over the pins by
// QuestionsAbovePinsX11Test, a window by the catalogue's tests) or listed here with the reason it
// is not. A new one that is neither fails, and so does a listed one that is gone or reached now.
#include "SourceScan.h"

#include "support/ProgramWindowCatalog.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using sourcescan::ClassInfo;
using sourcescan::Site;

struct Listed
{
    const char* what;
    const char* reason;
};

// The places that ask or tell that the catalogue does not reach, and why. Every one of them is
// a modal message box (or a notice card) and stands above the pins by the same rule as those
// reached (WindowsAbovePins lifts every modal window with the window it belongs to).
const Listed kUnreachedQuestions[] = {
    // The boxes the others are asked in: their callers are places of their own.
    {"libs/notification/JuxMsgBox.cpp:JuxMsgBox::critical", "the box's own shorthand, made by its callers"},
    {"libs/notification/JuxMsgBox.cpp:JuxMsgBox::information", "the box's own shorthand, made by its callers"},
    {"libs/notification/JuxMsgBox.cpp:JuxMsgBox::question", "the box's own shorthand, made by its callers"},
    {"libs/notification/JuxMsgBox.cpp:JuxMsgBox::warning", "the box's own shorthand, made by its callers"},
    {"libs/notification/JuxMsgBox.cpp:askOkOrCancel", "the box's own shorthand, made by its callers"},
    {"libs/notification/JuxMsgBox.cpp:askYesOrNo", "the box's own shorthand, made by its callers"},
    {"app/base/DialogUtils.cpp:ConfirmOnClose", "the close question's own shorthand, made by its callers"},
    {"app/base/DialogUtils.cpp:ConfirmWithTitle", "the titled question's own shorthand, made by its callers"},
    {"libs/notification/JuxNotification.cpp:JuxNotificationShow", "the notice card itself, shown by its callers"},
    {"libs/notification/JuxNotification.cpp:showNextWaiting",
     "the notice card again, for a notice held back while one that stays until closed showed"},
    {"app/base/WidgetNotifications.cpp:WidgetNotifications::showNotification",
     "the notification seam's real side: its callers are the places"},
    {"app/base/WidgetNotifications.cpp:WidgetNotifications::showWarningBox",
     "the notification seam's real side: its callers are the places"},
    {"app/base/seams/NotificationSeam.cpp:NotificationSeam::showNotification",
     "the seam's stand-in for tests: shows nothing"},
    {"app/base/seams/NotificationSeam.cpp:NotificationSeam::showWarningBox",
     "the seam's stand-in for tests: shows nothing"},
    {"app/base/AppHelpers.cpp:ShowAppNotification", "a shorthand of the notice card for its callers"},
    // Asked only when something fails: the catalogue's program meets no failure.
    {"app/config/ConfWidgetSaveCommon.cpp:ConfWidgetSaveCommon::openFolder", "only for a save folder that is gone"},
    {"app/config/EditActionDialog.cpp:EditActionDialog::onTestScript", "only for a script that fails"},
    {"app/config/EditActionDialog.cpp:EditActionDialog::showError", "only for an action that cannot be kept"},
    {"app/config/pages/ColorFormatEditDialog.cpp:ColorFormatEditDialog::onSaveClicked",
     "only for a colour format that does not parse"},
    {"app/config/pages/ConfDefWidgetRunAsAdmin.cpp:ConfDefWidgetRunAsAdmin::reportFailure",
     "only when the autostart entry cannot be written"},
    {"app/config/pages/ConfWidgetNetworkProxy.cpp:ConfWidgetNetworkProxy::onVerified",
     "the answer of a proxy check: needs a proxy to check"},
    {"app/config/pages/ConfWidgetNetworkProxy.cpp:ConfWidgetNetworkProxy::onVerifyClicked",
     "only for a proxy without host or port"},
    {"app/config/pages/ConfWidgetTranslateKey.cpp:ConfWidgetTranslateKey::onVerifyFinished",
     "the answer of a translation key's check at its service"},
    {"app/config/pages/UpdateButton.cpp:UpdateButton::onCheckUpdateFinished", "only when the check for updates fails"},
    {"app/config/pages/ConfWidgetAbout.cpp:report", "the answer of a feedback sent to the maker's service"},
    {"app/core/GlobalMouseCommands.cpp:failurePrompt", "only when a mouse gesture's command fails"},
    {"app/core/MainApplication.cpp:MainApplication::restartToUpdate", "only when a downloaded update cannot start"},
    {"app/core/PinCommands.cpp:PinCommands::saveAllPinImageTo", "only when a pin's picture cannot be written"},
    {"app/ocr/OcrConfirmedDialogSpeech.cpp:OcrConfirmedDialog::onSpeechAudioSaved",
     "only when speech audio cannot be written"},
    {"app/ocr/OcrConfirmedDialogSpeech.cpp:OcrConfirmedDialog::onSpeechError", "only when speech cannot be made"},
    {"app/recording/RecordingRecoveryManager.cpp:showFailure", "only when a killed recording cannot be recovered"},
    {"app/recording/RecordingRecoveryManager.cpp:showPartialRecovery",
     "only when a killed recording is recovered in part"},
    {"app/saving/JuxImageNameInput.cpp:JuxImageNameInput::applyPath", "only for a typed folder that does not exist"},
    {"app/saving/JuxSaveDialogWindowSave.cpp:JuxSaveDialogWindow::showSaveFailed", "only when a save fails"},
    {"app/saving/PixmapUtilsSave.cpp:showAutoSaveFailureBox", "only when an automatic save fails"},
    {"app/saving/PrintPixmap.cpp:reportPrintFailure", "only when the printer cannot be painted on"},
    {"app/saving/SaveDialogEntry.cpp:MakeImmediateImageSaver", "only when a quick save fails"},
    {"app/tablerec/JuxTableRecDialogExport.cpp:JuxTableRecDialog::showTableMessage",
     "only when a table cannot be saved or opened"},
    {"app/tablerec/JuxTableRecDialogRequest.cpp:JuxTableRecDialog::checkImageSize",
     "only for a picture over 30000 by 8000 pixels"},
    {"app/translation/JuxTranslateDialogImage.cpp:JuxTranslateDialog::checkImageSize",
     "only for a picture too large to translate"},
    {"app/translation/TranslateSpeechControl.cpp:TranslateSpeechControl::onSaved",
     "only when speech audio cannot be written"},
    {"app/translation/TranslateSpeechControl.cpp:TranslateSpeechControl::onTTSError", "only when speech cannot be made"},
    {"libs/auth/pages/LoginWidget.cpp:LoginWidget::completeLogin", "only when the sign-in cannot be stored"},
    {"libs/auth/pages/VerifyWechatWidget.cpp:VerifyWechatWidget::onPollReply",
     "only when a WeChat account does not match"},
    {"libs/movie/export/JuxPlaybackExportDialog.cpp:JuxPlaybackExportDialog::fail", "only when an export fails"},
    {"libs/movie/widgets/RecordAudioCtrlWidget.cpp:RecordAudioCtrlWidget::showNoDeviceWarning",
     "only when no sound device is there"},
    {"libs/network/JuxNetwork.cpp:JuxNetwork::resolveUrlVariables",
     "only for an address of the maker's that names an unknown variable (a fault of the program)"},
    {"app/upgrade/UpdateWindow.cpp:messageBoxFunction",
     "the update window's answers: need an update offered by the maker's service"},
    {"app/upgrade/JuxUpgrade.cpp:JuxUpgrade::CheckUpgradeSuccess", "a notice after an update was applied"},
    {"app/upgrade/JuxUpgrade.cpp:JuxUpgrade::rejectPackage", "only for an update package that fails its checks"},
    {"libs/auth/session/JuxAuthApplication.cpp:Application::onSessionError", "only when the session fails"},
    {"app/pins/PinWindowRoute.cpp:PinWindowRoute::reportUnreadablePictures",
     "only for pictures that cannot be read, pinned as files"},
    {"app/core/PinCommands.cpp:PinCommands::restoreLastClosedPin", "only when there is no closed pin to restore"},
    {"app/core/PinCommands.cpp:PinCommands::pinSelectedFile",
     "only when the file manager's selection cannot be read"},
    {"app/config/InitConfManage.cpp:tellSettingsWereReset", "only after a settings file that could not be read"},
    {"app/core/MainApplication.cpp:MainApplication::checkShortcutConflict",
     "only when another program holds a shortcut at the start"},
    {"app/core/MainApplication.cpp:MainApplication::onRepeatedStart",
     "a notice on a second start, which the catalogue's steps use for every script"},
    {"app/saving/PixmapUtilsSave.cpp:showSaveNotice", "the notice after an automatic or quick save"},
    // Asked of a user who chose something the catalogue's steps do not choose.
    {"app/actions/VelmoAction.cpp:VelmoAction::confirmHeldScript",
     "only for an action whose script an imported configuration changed"},
    {"app/base/OptOutToast.cpp:OptOutToast::askToStop", "after the user closes a tip that offers to stop"},
    {"app/config/ConfWidgetActions.cpp:ConfWidgetActions::confirm", "when an action of the user's is deleted"},
    {"app/config/ConfWidgetAutoSave.cpp:ConfWidgetAutoSave::onAutoCleanupStateChanged",
     "when the automatic clean-up of saved pictures is turned on"},
    {"app/config/ConfWidgetBuiltInShortcut.cpp:ConfWidgetBuiltInShortcut::checkConflicts",
     "when a built-in shortcut is given a key another one has"},
    {"app/config/pages/ColorFormatManageDialog.cpp:ColorFormatManageDialog::onContextMenu",
     "when a colour format is deleted from its menu"},
    {"app/config/pages/ConfDefWidgetMousePenetrationToolBar.cpp:ConfDefWidgetMousePenetrationToolBar::onClicked",
     "when the click-through tool bar is turned off"},
    {"app/config/pages/ConfWidgetAbout.cpp:realFeedback", "when feedback is sent from the About page"},
    {"app/config/pages/ConfWidgetTranslateKey.cpp:realScopeTip", "when a translation key of the user's is turned on"},
    {"app/config/pages/ConfWidgetTrayConfig.cpp:ConfWidgetTrayConfig::onModeButtonClicked",
     "when the tray icon is hidden"},
    {"app/config/pages/ConfWidgetUpdate.cpp:realBetaQuestion", "when beta updates are turned on"},
    {"app/config/pages/ThirdLicenseDialog.cpp:createAboutQtBox", "Qt's About box, from the licences window"},
    {"app/editor/arrange/BtnEditItemGroupConfigWidget.cpp:BtnEditItemGroupConfigWidget::closeEvent",
     "when the tool bar's arrangement is left with one tool a column"},
    {"app/editor/imageedit/ImageEditStripMode.cpp:ImageEditStripMode::confirm",
     "when a strip of the picture is cut away"},
    {"app/editor/items/automosaic/EditItemAutoMosaicSelection.cpp:EditItemAutoMosaic::confirmCopyAndCloseOnBlankDoubleClick",
     "on a double click beside the automatic mosaic's areas"},
    {"app/editor/items/eraser/EraserActions.cpp:EraserActions::confirmWithDialog", "when every mark is cleared"},
    {"app/longshot/LongShotWidget.cpp:LongShotWidget::confirmStopClear", "when a long screenshot is cleared"},
    {"app/longshot/LongShotWidgetCapture.cpp:execWarningBox", "when a long screenshot reaches its longest"},
    {"app/pins/ClearRecordDialog.cpp:showMessageBox", "the answer of the tray's clearing of pin records"},
    {"app/pins/PinDatabaseManage.cpp:tellRebuilt",
     "the notice of a start that found the pins database damaged (the salvage tests of tests/pins)"},
    {"app/pins/PinWindowBase.cpp:PinWindowBase::applyStaysOnTop",
     "the first time a pin stops staying on top"},
    {"app/pins/kinds/image/PinWindowPixmap.cpp:askToContinue", "when many pictures or a very small one are pinned"},
    {"app/pins/kinds/image/PinWindowPixmapTextLayer.cpp:PinWindowPixmap::askStopTextMenus",
     "when the text menus of a pin's words are closed"},
    {"app/pins/kinds/text/PinWindowText.cpp:PinWindowText::fromQMimeData", "for a text of over 2048 characters"},
    {"app/pins/selection/PinMutilSelect.cpp:PinMutilSelect::ask", "when several chosen pins are closed together"},
    {"app/recording/RecordingRecoveryManager.cpp:prompt", "at a start after a recording was killed"},
    {"app/recording/ScreenPlaybackWindow.cpp:ScreenPlaybackWindow::showExportingNotice",
     "while an export runs and the user asks for another"},
    {"app/recording/ScreenRecordWindow.cpp:ScreenRecordWindow::requestClose", "when a running recording is closed"},
    {"app/recording/ScreenRecordWindowQuick.cpp:ScreenRecordWindow::prepareQuickRecording",
     "the first quick recording"},
    {"app/saving/JuxPathTagBar.cpp:JuxPathTagBar::askBox", "when a folder's name in the save window is removed"},
    {"app/saving/JuxSaveDialogWindowSave.cpp:JuxSaveDialogWindow::ConfirmOverwriteExistingFile",
     "when a save would overwrite a file"},
    {"app/saving/JuxSaveDialogWindowSave.cpp:JuxSaveDialogWindow::onClassicLinkActivated",
     "when the save window's link to the desktop's save dialog is followed"},
    {"app/saving/SaveDialogEntry.cpp:confirmTransparency", "when a picture with see-through parts goes to JPG or BMP"},
    {"app/screenshot/ScreenShotModeSwitch.cpp:ScreenShotModeSwitch::askKeepSelectMode",
     "when the overlay's way of choosing an area is changed"},
    {"app/screenshot/ScreenShotPrechecks.cpp:askWithMessageBox",
     "when a shot is asked for while a recording or a long screenshot runs"},
    {"app/screenshot/custom/CustomPresetDialog.cpp:CustomPresetDialog::onRestoreDefaultsRequested",
     "when the custom screenshot's presets are put back"},
    {"app/screenshot/custom/CustomScreenshot.cpp:CustomScreenshot::addPresetFromParameters",
     "when a preset without place or size is saved"},
    {"app/tablerec/JuxTableRecDialogEdit.cpp:JuxTableRecDialog::mergeSelectedCells",
     "when cells that hold text are merged"},
    {"app/translation/JuxTranslateDialogReplies.cpp:JuxTranslateDialog::showFallbackLanguageTip",
     "when the translation service falls back to another language"},
    {"libs/auth/pages/BindButton.cpp:BindButton::ensurePhoneBound",
     "for an account without a phone number, on the account page"},
    {"libs/auth/pages/BindDialogFrame.cpp:showPlainMessageBox", "the account's binding dialogs' answers"},
    {"libs/configuration/KeySequenceEdit.cpp:KeySequenceEdit::confirmPrintScreen",
     "when Print Screen is given to a shortcut"},
    {"libs/formularec/JuxFormulaRecDialogCopy.cpp:askStopCopySuccessToasts",
     "after the formula window's copy tips are closed"},
    {"libs/movie/widgets/RecordAudioCtrlWidget.cpp:RecordAudioCtrlWidget::showLockedWarning",
     "when the sound is changed while recording"},
    {"libs/widget/SaveFileFormatDialog.cpp:GetSaveFileWithFormatByDialog",
     "when a file named in Qt's own save dialog exists"},
    {"libs/widget2/ShortcutInput.cpp:ShortcutInput::preparePrintScreenShortcut",
     "when Print Screen is given to the desktop bar's shortcut"},
    {"libs/widget2/ShortcutInput.cpp:ShortcutInput::tryCommitSequence",
     "when the desktop bar's shortcut is given one plain key"},
};

// The classes of top-level windows the catalogue does not open, and why.
const Listed kUnreachedWindows[] = {
    // Shown by themselves for a moment, without the keyboard: tips, previews, the pointer's loupe.
    {"JuxTooltip", "a tip shown while the pointer rests, gone when it moves"},
    {"ValueTooltip", "a slider's value, shown while it is dragged"},
    {"JuxFontListTooltip", "a font's sample beside the font list while the pointer rests"},
    {"DropdownSelectPreview", "a drop-down list's preview while the pointer rests on an entry"},
    {"FloatingPanelTransition", "the picture of a panel while it opens or closes"},
    {"JuxFolderDragPreview", "the picture of a folder while it is dragged"},
    {"PointInfoWidget", "the overlay's loupe beside the pointer"},
    {"JuxToastsMessage", "a toast that goes by itself and takes no keyboard"},
    {"JuxNotificationWindow",
     "the notice card, kept above the window that caused it (NoticeStacking); its places are listed as notices"},
    {"JuxFeatureGuidePanel", "a feature's guide shown once to a new user"},
    {"PinTitle", "the line where a pin's title is edited, inside the pin"},
    {"JuxBubbleMenu", "the menu over words chosen in a pin's recognised text, which needs the recognition models"},
    {"PinNoteWindow", "a pin's scale and opacity shown while they change"},
    {"CameraOverlayWidget", "the camera's picture while recording with a camera (no camera in the tests)"},
    // Windows of parts the catalogue's program does not start.
    {"ToolBall", "the desktop bar's ball, off for the returning user of the catalogue"},
    {"ToolBallDropZone", "the desktop bar's ball, off for the returning user of the catalogue"},
    {"ToolBallMenu", "the desktop bar's ball, off for the returning user of the catalogue"},
    {"ToolBallMorePanel", "the desktop bar's ball, off for the returning user of the catalogue"},
    {"EditToolBallActionsDialog", "the desktop bar's ball, off for the returning user of the catalogue"},
    {"JuxDesktopBarCloseConfirmDialog", "the desktop bar's ball, off for the returning user of the catalogue"},
    {"OnboardingWindow", "the first start's tour: TourWindowEdgeX11Test opens it over its own first start"},
    {"UpdateWindow", "needs an update offered by the maker's service"},
    {"WechatCaptureTipsDialog", "a tip for a shot of the WeChat program"},
    {"PinWindowWinRoi", "a pin of another program's window, which needs a window capture"},
    {"PinWindowLatex", "a pin of a formula from the formula window"},
    {"DownloadImageWindow", "a web picture's download, which needs the network"},
    {"QRCodeRecDialog", "the answer of a QR code found in a pin"},
    {"LanguageDownloadDialog", "a recognition language's download, which needs the network"},
    {"LongShotSaveProgressDialog", "the progress of a long screenshot's save"},
    {"QuickExportProgressDialog", "the progress of a quick recording's export"},
    {"JuxPlaybackExportDialog", "the progress of a recording's export"},
    {"FloatPlaneAudioCtrl", "a panel of the playback's sound, shown only for a recording with sound"},
    {"FloatPlaneCameraCtrl", "a panel of the recording's camera, shown only with a camera"},
    {"JuxColorListPanel", "the colour palette's list, made by a palette in list mode that no window shows"},
    {"SaveFileDialog", "Qt's file dialog as the save window's engines open it; the save window's own is reached"},
    {"JuxPermissionDialog", "made nowhere: no window of the program opens it"},
    // The account's windows: they need a signed-in session with the maker's account pages.
    {"BindEmailDialog", "an account page's dialog: needs the maker's account service"},
    {"BindPhoneDialog", "an account page's dialog: needs the maker's account service"},
    {"BingWechatDialog", "an account page's dialog: needs the maker's account service"},
    {"ChangeEmailDialog", "an account page's dialog: needs the maker's account service"},
    {"DeleteAccountDialog", "an account page's dialog: needs the maker's account service"},
    {"DeviceManageDialog", "an account page's dialog: needs the maker's account service"},
    {"ResetPasswordDialog", "an account page's dialog: needs the maker's account service"},
    {"UnBindEmailDialog", "an account page's dialog: needs the maker's account service"},
    {"UnBingWechatDialog", "an account page's dialog: needs the maker's account service"},
    {"UnbindDialogBase", "the base of the account's unbinding dialogs"},
    // Dialogs a step further than the catalogue's entries go.
    {"ClearRecordDialog", "the tray menu's clearing of pin records"},
    {"PinGroupManageWindow", "the tray menu's management of pin groups"},
    {"PinGroupCreateDialog", "a new pin group, from the management of pin groups or a pin's menu"},
    {"ClearConfirmDialog", "a question of the management of pin groups"},
    {"RemoveConfirmDialog", "a question of the management of pin groups"},
    {"ColorFormatEditDialog", "a colour format edited in the settings' Manage Color Formats"},
    {"CustomPresetDialog", "the custom screenshot's presets, from its preset list"},
    {"DebugDialog", "a hidden dialog of the About page's logo"},
    {"DebugInfoDialog", "the About page's debug information"},
    {"ThirdLicenseDialog", "the About page's licences"},
    {"ManualSaveVarHelpDialog", "the help of the Save page's name variables"},
    {"ManualInputDialog", "a program typed by hand into the ignored programs' list"},
    {"EmbedTextInputDialog", "the text of a comment mark, edited in a dialog"},
    {"FloatPanelEmbedTextStyle", "the style panel of a comment mark's dialog"},
    {"SerialIndexDialog", "a serial mark's number, edited in a dialog"},
};

QString sourceRoot()
{
    return QStringLiteral(VELMO_SOURCE_ROOT);
}

// The class as the sources name it: without its namespace.
QString bareClass(const QString& name)
{
    return name.section(QStringLiteral("::"), -1);
}

TEST(CatalogueSources, EveryQuestionAndNoticeIsReachedOrListed)
{
    const QMap<QString, Site> sites = sourcescan::questionSites(sourceRoot());
    QMap<QString, QString> reachedBy;
    for (const velmo::test::CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        for (const QString& key : entry.asks) {
            reachedBy.insert(key, entry.name);
            EXPECT_TRUE(sites.contains(key)) << qPrintable(entry.name) << " names " << qPrintable(key)
                                             << ", where the sources ask nothing";
        }
    }
    QMap<QString, QString> listed;
    for (const Listed& l : kUnreachedQuestions) {
        EXPECT_FALSE(listed.contains(QLatin1String(l.what))) << l.what << " is listed twice";
        listed.insert(QLatin1String(l.what), QLatin1String(l.reason));
        EXPECT_TRUE(sites.contains(QLatin1String(l.what))) << l.what << " asks nothing now: drop it from the list";
        EXPECT_FALSE(reachedBy.contains(QLatin1String(l.what)))
            << l.what << " is reached by " << qPrintable(reachedBy.value(QLatin1String(l.what)))
            << ": drop it from the list";
    }
    int constructions = 0;
    int reached = 0;
    for (const Site& site : sites) {
        constructions += site.constructions;
        reached += reachedBy.contains(site.key) ? 1 : 0;
        EXPECT_TRUE(reachedBy.contains(site.key) || listed.contains(site.key))
            << qPrintable(site.key) << " makes a " << qPrintable(site.kinds.join(QStringLiteral(", ")))
            << " that the window catalogue neither reaches (an entry's asks) nor lists with its reason";
    }
    std::printf("questions and notices: %d places (%d constructions), %d reached by the catalogue, %d listed\n",
                int(sites.size()), constructions, reached, int(listed.size()));
}

TEST(CatalogueSources, EveryWindowClassIsReachedOrListed)
{
    const QMap<QString, ClassInfo> classes = sourcescan::classesIn(sourceRoot());
    const QSet<QString> windows = sourcescan::windowClasses(classes);
    QSet<QString> shown;
    for (const velmo::test::CatalogEntry& entry : velmo::test::programWindowCatalog()) {
        if (!entry.className.isEmpty()) {
            shown.insert(bareClass(entry.className));
        }
        for (const QString& also : entry.alsoShows) {
            shown.insert(bareClass(also));
        }
    }
    QMap<QString, QString> listed;
    for (const Listed& l : kUnreachedWindows) {
        const QString name = QLatin1String(l.what);
        EXPECT_FALSE(listed.contains(name)) << l.what << " is listed twice";
        listed.insert(name, QLatin1String(l.reason));
        EXPECT_TRUE(windows.contains(name)) << l.what << " is no window class now: drop it from the list";
        EXPECT_FALSE(sourcescan::reachedThroughDerived(name, shown, classes))
            << l.what << " is reached by the catalogue: drop it from the list";
    }
    int reached = 0;
    for (const QString& name : windows) {
        const bool byCatalogue = sourcescan::reachedThroughDerived(name, shown, classes);
        reached += byCatalogue ? 1 : 0;
        EXPECT_TRUE(byCatalogue || listed.contains(name))
            << qPrintable(name) << " (" << qPrintable(classes.value(name).file)
            << ") is a top-level window that the window catalogue neither opens nor lists with its reason";
    }
    std::printf("top-level window classes: %d, %d reached by the catalogue, %d listed\n", int(windows.size()),
                reached, int(listed.size()));
}

// The reading itself, on small texts: each way the sources make a question is found, in the
// function it is made in.
TEST(CatalogueSources, TheReadingFindsEachFormInItsFunction)
{
    const struct
    {
        const char* text;
        const char* function; // "" when nothing is found
        const char* kind;
    } cases[] = {
        {"bool A::ask()\n{\n    JuxMsgBox box(this);\n}\n", "A::ask", "message box"},
        {"void A::b()\n{\n    auto* box = new JuxMsgBox(nullptr);\n}\n", "A::b", "message box"},
        {"void A::b()\n{\n    JuxMsgBox::warning(this, t, m);\n}\n", "A::b", "message box"},
        {"int ask()\n{\n    QMessageBox box(QMessageBox::Question, t, m);\n}\n", "ask", "Qt message box"},
        {"void A::b()\n{\n    QMessageBox::question(this, t, m);\n}\n", "A::b", "Qt message box"},
        {"A::A()\n    : B(nullptr)\n{\n    setCloseQuestion([this] { return true; });\n}\n", "A::A", "close question"},
        {"bool A::may()\n{\n    return DialogUtils::ConfirmOnClose(this, m, k, 0);\n}\n", "A::may", "close question"},
        {"void A::b()\n{\n    ConfDialogs::current().question(this, t, m, 1, {}, {});\n}\n", "A::b",
         "settings question"},
        {"void A::b()\n{\n    NotificationSeam::current().showNotification(n);\n}\n", "A::b", "notice"},
        {"std::function<bool(const X&)> A::hook = [](const X&) {\n    QMessageBox box;\n    return true;\n};\n",
         "A::hook", "Qt message box"},
        {"QMessageBox::StandardButton A::ask(QWidget* p,\n                                 int b)\n{\n    JuxMsgBox box(p);\n}\n",
         "A::ask", "message box"},
        // A pointer is no box, nor is a comment.
        {"void A::b()\n{\n    JuxMsgBox* box = find();\n    // JuxMsgBox box(this);\n}\n", "", ""},
    };
    for (const auto& c : cases) {
        const QList<Site> sites = sourcescan::sitesIn(QStringLiteral("x.cpp"), QString::fromLatin1(c.text));
        if (*c.function == '\0') {
            EXPECT_TRUE(sites.isEmpty()) << c.text;
            continue;
        }
        ASSERT_EQ(sites.size(), 1) << c.text;
        EXPECT_EQ(sites.first().key, QStringLiteral("x.cpp:") + QLatin1String(c.function)) << c.text;
        EXPECT_TRUE(sites.first().kinds.contains(QLatin1String(c.kind))) << c.text;
    }
}

TEST(CatalogueSources, TheReadingFindsEachKindOfWindowClass)
{
    const struct
    {
        const char* name;
        bool window;
    } expected[] = {
        {"Box", true},        // made from a dialog of Qt's
        {"DerivedBox", true}, // made from one of ours
        {"Panel", true},      // a window type in its own function
        {"Bar", true},        // a window type handed to its base
        {"Gathered", true},   // flags put together before they are set
        {"Label", false},     // a window type given to another widget
        {"Plain", false},
    };
    QMap<QString, ClassInfo> classes;
    sourcescan::readClasses(QStringLiteral("x.h"), QStringLiteral(R"(
class JUXWIDGET_EXPORT Box : public QDialog
{
};
class DerivedBox final : public Box, public Other<int>
{
};
class Panel : public QWidget
{
};
class Bar : public QWidget
{
};
class Label : public QLabel
{
};
class Gathered : public QWidget
{
};
class Plain : public QObject
{
};
)"),
                            &classes);
    sourcescan::readClasses(QStringLiteral("x.cpp"), QStringLiteral(R"(
Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

Bar::Bar(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
}

void Label::build()
{
    mTip->setWindowFlags(Qt::ToolTip);
}

void Gathered::setUp()
{
    Qt::WindowFlags flags = windowFlags();
    flags |= Qt::SplashScreen;
    setWindowFlags(flags);
}
)"),
                            &classes);
    const QSet<QString> windows = sourcescan::windowClasses(classes);
    for (const auto& e : expected) {
        EXPECT_EQ(windows.contains(QLatin1String(e.name)), e.window) << e.name;
    }
    EXPECT_TRUE(sourcescan::reachedThroughDerived(QStringLiteral("Box"), {QStringLiteral("DerivedBox")}, classes));
    EXPECT_FALSE(sourcescan::reachedThroughDerived(QStringLiteral("DerivedBox"), {QStringLiteral("Box")}, classes));
}

} // namespace

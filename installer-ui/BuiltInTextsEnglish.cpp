#include "BuiltInTextColumns.h"

// Every text key in table order, and its English text.
namespace juxui::builtin {

const char16_t* const kKeys[BuiltInTextTable::kKeyCount] = {
    u"SetupTitle",
    u"UninstallTitle",
    u"Features",
    u"WelcomeTitle",
    u"WelcomeBody",
    u"InstallNow",
    u"Customize",
    u"LegalIntro",
    u"Terms",
    u"And",
    u"Privacy",
    u"OptionsTitle",
    u"OptionsBody",
    u"InstallLocation",
    u"Browse",
    u"Desktop",
    u"Back",
    u"StartInstall",
    u"InstallingTitle",
    u"InstallingBody",
    u"PreflightDone",
    u"WritingFiles",
    u"CreatingShortcuts",
    u"Installing",
    u"PleaseWait",
    u"CancelInstall",
    u"Installed",
    u"CompleteTitle",
    u"CompleteBody",
    u"Launch",
    u"Later",
    u"ExistingTitle",
    u"ExistingBody",
    u"ExistingAppName",
    u"KeepDataTag",
    u"UpdateSameLocation",
    u"UpdateKeepData",
    u"Cancel",
    u"Update",
    u"UninstallLink",
    u"UninstallHeading",
    u"UninstallBody",
    u"RemoveData",
    u"RemoveDataSelected",
    u"RemoveDataWarning",
    u"Uninstall",
    u"UninstallingTitle",
    u"UninstallingBody",
    u"AppClosed",
    u"RemovingFiles",
    u"DataPreserved",
    u"DataRemoving",
    u"FilesRemoved",
    u"SavedFilesPreserved",
    u"DataCleanupDetail",
    u"Uninstalling",
    u"UninstallingBusy",
    u"CannotCancel",
    u"UninstalledStatus",
    u"UninstalledTitle",
    u"UninstalledBody",
    u"UninstalledFarewell",
    u"DataRemoved",
    u"DataRetained",
    u"ReinstallHint",
    u"Website",
    u"Finish",
    u"InstallErrorTitle",
    u"InstallErrorBody",
    u"InstallErrorSummary",
    u"InstallRecovery",
    u"UninstallErrorTitle",
    u"UninstallErrorBody",
    u"UninstallErrorSummary",
    u"UninstallRecovery",
    u"Retry",
    u"RetryUninstall",
    u"Close",
    u"ErrorDetails",
    u"CancelTitle",
    u"CancelBody",
    u"ContinueInstall",
    u"ExitInstall",
    u"ClearTitle",
    u"ClearBody",
    u"SavedFilesHint",
    u"ClearAndUninstall",
    u"RunningTitle",
    u"RunningBody",
    u"RunningStatus",
    u"CancelUpdate",
    u"CloseAndContinue",
    u"ClosingTitle",
    u"ClosingBody",
    u"ClosingBusy",
    u"ClosingGraceful",
    u"ClosingForce",
    u"ClosingVerify",
    u"CloseFailedTitle",
    u"CloseFailedBody",
    u"CloseFailedStatus",
    u"RunningRetry",
    u"ProcessPrev",
    u"ProcessNext",
    u"ProcessInspectFailed",
    u"ProcessErrorCode",
    u"ProcessScanFailed",
    u"ProcessNone",
    u"SaveLog",
    u"SaveLogFailed",
    u"LogFiles",
    u"Project",
    u"Document",
    u"Content",
    u"Elements",
    u"Detect",
    u"SmartSelect",
    u"CaptureNote",
    u"Ready",
    u"Inspiration",
    u"RetainedNote",
    u"CleanupNote",
    u"Version",
    u"PathHint",
    u"Details",
    u"CurrentLocation",
    u"KeepDataHint",
    u"KeepData",
    u"PathError",
    u"PermissionError",
    u"SpaceError",
    u"UninstallMissing",
    u"EditLocation",
    u"CloseCancelled",
};

const char16_t* const kEnglish[BuiltInTextTable::kKeyCount] = {
    u"Welcome to Velmo", // SetupTitle
    u"Uninstall Velmo", // UninstallTitle
    u"Screenshots, scrolling capture, screen recording, image pinning, text recognition", // Features
    u"Smart screenshots", // WelcomeTitle
    u"Smart detection and flexible selection tools automatically find the element under your pointer. No manual adjustment needed.", // WelcomeBody
    u"Install now", // InstallNow
    u"Customize installation", // Customize
    u"By installing, you confirm you have read and agree to the", // LegalIntro
    u"Terms of use", // Terms
    u"and", // And
    u"Privacy policy", // Privacy
    u"Choose where to install Velmo", // OptionsTitle
    u"Select an installation location", // OptionsBody
    u"Installation location", // InstallLocation
    u"Browse…", // Browse
    u"Create a desktop shortcut", // Desktop
    u"Back", // Back
    u"Start installation", // StartInstall
    u"Getting Velmo ready", // InstallingTitle
    u"Make fast, accurate information capture part of your day.", // InstallingBody
    u"Checks before installing complete", // PreflightDone
    u"Writing application files", // WritingFiles
    u"Shortcuts will be created next", // CreatingShortcuts
    u"Installing", // Installing
    u"Please wait for installation to finish.", // PleaseWait
    u"Cancel installation", // CancelInstall
    u"Installation successful", // Installed
    u"Get started with Velmo", // CompleteTitle
    u"Velmo is ready", // CompleteBody
    u"Launch Velmo", // Launch
    u"Use later", // Later
    u"Velmo is already installed", // ExistingTitle
    u"Update Velmo and keep the settings you know.", // ExistingBody
    u"Velmo is installed", // ExistingAppName
    u"Updates keep your data", // KeepDataTag
    u"Update program files in the current installation folder", // UpdateSameLocation
    u"Keep settings, keyboard shortcuts and history", // UpdateKeepData
    u"Cancel", // Cancel
    u"Update Velmo", // Update
    u"Need to uninstall Velmo?", // UninstallLink
    u"Uninstall Velmo", // UninstallHeading
    u"This removes Velmo and its shortcuts from your computer.", // UninstallBody
    u"Clear settings and history", // RemoveData
    u"Also clear settings and history", // RemoveDataSelected
    u"Your settings and local history will be deleted. This cannot be undone.", // RemoveDataWarning
    u"Uninstall Velmo", // Uninstall
    u"Uninstalling Velmo", // UninstallingTitle
    u"Cleaning up files. Please wait.", // UninstallingBody
    u"Application closed", // AppClosed
    u"Removing application files", // RemovingFiles
    u"Settings and history will be kept", // DataPreserved
    u"Removing settings and history", // DataRemoving
    u"Program and shortcuts removed", // FilesRemoved
    u"Images and videos you saved yourself will be kept", // SavedFilesPreserved
    u"Cleaning up local Velmo data…", // DataCleanupDetail
    u"Uninstalling", // Uninstalling
    u"Uninstalling…", // UninstallingBusy
    u"Please wait until uninstalling finishes. It cannot be canceled now.", // CannotCancel
    u"Uninstalled", // UninstalledStatus
    u"Velmo uninstalled", // UninstalledTitle
    u"Thank you for using Velmo.\nProgram files and shortcuts have been removed.", // UninstalledBody
    u"We'll keep improving Velmo and hope to welcome you back to an even better experience.", // UninstalledFarewell
    u"Settings and history have been cleared", // DataRemoved
    u"Settings and history have been kept", // DataRetained
    u"They will be available when you reinstall Velmo.", // ReinstallHint
    u"Visit the Velmo website", // Website
    u"Finish", // Finish
    u"Installation incomplete", // InstallErrorTitle
    u"Something went wrong. Resolve the issue and try again.", // InstallErrorBody
    u"Installation stopped", // InstallErrorSummary
    u"Resolve the reported issue, then try installing again.", // InstallRecovery
    u"Uninstalling did not finish", // UninstallErrorTitle
    u"Some files could not be removed.", // UninstallErrorBody
    u"Some program files could not be removed", // UninstallErrorSummary
    u"Make sure the files are no longer in use, then run the uninstaller again.", // UninstallRecovery
    u"Try again", // Retry
    u"Retry uninstall", // RetryUninstall
    u"Close", // Close
    u"View error details", // ErrorDetails
    u"Cancel installation?", // CancelTitle
    u"Canceling will stop this installation.\nPlease wait while setup cleans up.", // CancelBody
    u"Continue installation", // ContinueInstall
    u"Exit installation", // ExitInstall
    u"Clear personal data and uninstall?", // ClearTitle
    u"Your settings, keyboard shortcut preferences and local history\nwill be deleted. This cannot be undone.", // ClearBody
    u"Images and videos you saved yourself will not be deleted.", // SavedFilesHint
    u"Clear and uninstall", // ClearAndUninstall
    u"Velmo is running", // RunningTitle
    u"Close Velmo and its related processes to continue? Save screenshots or recordings first. Processes that do not exit normally will be forced to close; unsaved work may be lost.", // RunningBody
    u"Running", // RunningStatus
    u"Cancel update", // CancelUpdate
    u"Close and continue", // CloseAndContinue
    u"Closing Velmo", // ClosingTitle
    u"Closing Velmo and its related processes. Installation will continue automatically when finished.", // ClosingBody
    u"Closing…", // ClosingBusy
    u"Requesting a normal exit…", // ClosingGraceful
    u"Ending remaining related processes…", // ClosingForce
    u"Checking that all related processes have exited…", // ClosingVerify
    u"Could not close Velmo", // CloseFailedTitle
    u"The processes below are still running or could not be accessed. Close them manually, then check again. If you still cannot continue, restart your computer and try installing again.", // CloseFailedBody
    u"Could not close", // CloseFailedStatus
    u"Check again", // RunningRetry
    u"Previous", // ProcessPrev
    u"Next", // ProcessNext
    u"Cannot read process information", // ProcessInspectFailed
    u"Error", // ProcessErrorCode
    u"Unable to check processes. Please check again.", // ProcessScanFailed
    u"No related processes found. Check again to continue.", // ProcessNone
    u"Save log as…", // SaveLog
    u"Could not save the log. Choose another filename or location.", // SaveLogFailed
    u"Log files", // LogFiles
    u"Project files", // Project
    u"Work document", // Document
    u"The content you need", // Content
    u"Windows · controls · paragraphs", // Elements
    u"Auto-detect", // Detect
    u"Smart selection", // SmartSelect
    u"Right to the edge, pixel perfect", // CaptureNote
    u"Ready to go", // Ready
    u"Capture everything on screen", // Inspiration
    u"Thank you", // RetainedNote
    u"Cleanup complete", // CleanupNote
    u"Version", // Version
    u"Disk space and write access are checked before installation.", // PathHint
    u"Details", // Details
    u"Current installation location", // CurrentLocation
    u"Kept by default, ready to use when you reinstall.", // KeepDataHint
    u"Keep data", // KeepData
    u"Choose a valid absolute installation path.", // PathError
    u"This location is not writable. Choose another folder.", // PermissionError
    u"There is not enough disk space at this location.", // SpaceError
    u"Uninstaller not found. Reinstall Velmo, then uninstall it again.", // UninstallMissing
    u"Change location", // EditLocation
    u"Velmo has not been closed. Installation has not started; you can try again later.", // CloseCancelled
};

} // namespace juxui::builtin

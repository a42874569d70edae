#pragma once

#include <QString>
#include <QStringList>

// Fixed names and lists the program reads but never changes.
namespace StaticDefaults {

struct KeyDefault
{
    const char* key;
    const char* value;
};

// Default button lists of the desktop tool ball, comma-separated button names; ended by a null key.
const KeyDefault* desktopToolBallDefaults();

// Keys of the desktop bar: the setting it follows and its entries in the local key store.
extern const char* const kDesktopToolBarSetting;
extern const char* const kDesktopBarCloseUntil;
extern const char* const kDesktopBarToolbarPosX;
extern const char* const kDesktopBarToolbarPosY;
extern const char* const kDesktopBarIdleOpacity;
extern const char* const kDesktopBarToolBallPosX;
extern const char* const kDesktopBarToolBallPosY;
extern const char* const kNoAdminDragDropWarning;

extern const char* const kMultiWindowRegionEditGuideDismissed;
// Working folders of a recording and a quick recording, under the temporary folder.
extern const char* const kRecordTempFile;
extern const char* const kQuickRecordTempFile;
// Colour of the table recognition's spreadsheet view.
extern const char* const kTableRecognitionColor;

// Suffixes offered by the save-path editor, with their dot, in the offered order.
const QStringList& saveSuffixes();
// Suffixes (no dot, lower case) of files pinned as animated images without probing.
const QStringList& animatedImageSuffixes();
// True when the file's suffix, in any case, is one of animatedImageSuffixes().
bool isAnimatedImageSuffix(const QString& fileName);
// The characters a file name may not contain.
const QString& invalidFileNameChars();

} // namespace StaticDefaults

#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QString>

// How the file-manager sources turn the texts they read (folder boxes, list rows, clipboard
// lines) into paths. Both path forms a file manager may show are understood: drive and network
// paths ("C:\dir", "\\server\share") and POSIX paths ("/home/me").

// At least "X:\" or "X:/", a network path starting with two backslashes, or a POSIX path.
JUXSYSTEMUTILS_EXPORT bool isAbsoluteSelectionPath(const QString& text);
// The folder, a separator unless it ends with one, then the name; "/" for POSIX folders, "\" else.
JUXSYSTEMUTILS_EXPORT QString joinSelectionPath(const QString& folder, const QString& name);
// A list row as a name: trimmed; a relative name keeps only what comes before its first tab
// (further columns), trimmed again.
JUXSYSTEMUTILS_EXPORT QString cleanSelectionItemName(const QString& name);

// Which words a file manager shows for the desktop folder.
enum class DesktopFolderWords
{
    English,          // "Desktop", "\\Desktop"
    EnglishAndChinese // also "桌面", "\\桌面"
};

// A folder text as a folder path: trimmed, separators made uniform for its form, trailing
// "\*.*" or "\*" wildcards cut off, the desktop's display name replaced by the desktop folder.
JUXSYSTEMUTILS_EXPORT QString normaliseSelectionFolder(const QString& text, DesktopFolderWords words);

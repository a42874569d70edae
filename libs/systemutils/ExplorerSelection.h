#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QList>
#include <QUrl>

// The local files selected in the file manager window in front: the shell's own views and the
// desktop first, then Directory Opus, then the list-control file managers. `handled` (may be
// null) tells whether the front window was such a file manager and answered; for the shell it
// is true even when nothing is selected.
JUXSYSTEMUTILS_EXPORT QList<QUrl> getExplorerSelectedFiles(bool* handled = nullptr);

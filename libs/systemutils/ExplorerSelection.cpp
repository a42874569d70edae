#include "systemutils/ExplorerSelection.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/FileManagerInspector.h"
#include "systemutils/FileExplorerHelper.h"
#include "systemutils/QDirSelectedFileGrabber.h"
#include "systemutils/QDirectoryOpusSelectedFileGrabber.h"

using velmo::platform::DesktopModel;
using velmo::platform::FileManagerInspector;

namespace {

constexpr int kMaxParentChain = 64;

// The top-level window of a control, then the first window of its owner chain.
quint64 rootOwnerOf(quint64 window)
{
    FileManagerInspector& inspector = FileManagerInspector::instance();
    quint64 top = window;
    for (int i = 0; i < kMaxParentChain; ++i) {
        const quint64 parent = inspector.parentOf(top);
        if (parent == 0) {
            break;
        }
        top = parent;
    }
    return DesktopModel::instance().rootOwner(top);
}

} // namespace

QList<QUrl> getExplorerSelectedFiles(bool* handled)
{
    DesktopModel& desktop = DesktopModel::instance();
    const quint64 foreground = desktop.foregroundWindow();
    quint64 target = foreground;
    if (foreground != 0) {
        // The window that holds the keyboard focus speaks for its owner (a dialog for its program).
        const auto info = desktop.guiThreadInfo(desktop.windowThread(foreground));
        if (info.valid && info.focusWindow != 0) {
            if (const quint64 owner = rootOwnerOf(info.focusWindow)) {
                target = owner;
            }
        }
    }
    QList<QUrl> files;
    bool answered = false;
    if (FileExplorerHelper::isShellForeground(foreground)) {
        files = FileExplorerHelper::selectedFiles(target);
        answered = true;
    } else if (QDirectoryOpusSelectedFileGrabber::isDirectoryOpus(target)) {
        files = QDirectoryOpusSelectedFileGrabber().selectedFiles(target);
        answered = !files.isEmpty();
    } else if (QDirSelectedFileGrabber::supportedFileManager(target)) {
        files = QDirSelectedFileGrabber().selectedFiles(target);
        answered = !files.isEmpty();
    }
    if (handled) {
        *handled = answered;
    }
    return files;
}

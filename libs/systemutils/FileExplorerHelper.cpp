#include "systemutils/FileExplorerHelper.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/FileManagerInspector.h"

#include <QDebug>

using velmo::platform::DesktopModel;
using velmo::platform::FileManagerInspector;
using velmo::platform::ShellItem;
using velmo::platform::ShellWindowsCheck;

namespace {

quint64 firstChildOfClass(quint64 window, const QString& className)
{
    for (const auto& c : FileManagerInspector::instance().descendants(window)) {
        if (c.parent == window && c.className == className) {
            return c.id;
        }
    }
    return 0;
}

} // namespace

bool FileExplorerHelper::isDesktopWindow(quint64 window)
{
    const auto w = DesktopModel::instance().window(window);
    if (!w || (w->className != QLatin1String("Progman") && w->className != QLatin1String("WorkerW"))) {
        return false;
    }
    return firstChildOfClass(window, QStringLiteral("SHELLDLL_DefView")) != 0;
}

bool FileExplorerHelper::isShellForeground(quint64 foreground)
{
    if (foreground == 0) {
        return false;
    }
    if (isDesktopWindow(foreground)) {
        return true;
    }
    const ShellWindowsCheck check = FileManagerInspector::instance().checkShellWindow(foreground);
    switch (check.answer) {
    case ShellWindowsCheck::IsShellWindow:
        return true;
    case ShellWindowsCheck::NotShellWindow:
        return false;
    case ShellWindowsCheck::CannotCreate:
        qCritical() << "[FileExplorerHelper::isShellForeground] Failed to create instance. " << check.code
                    << check.message;
        return true;
    case ShellWindowsCheck::CannotList:
        qCritical() << "[FileExplorerHelper::isShellForeground] Failed to list explorer Windows. "
                    << check.message;
        return true;
    case ShellWindowsCheck::CannotEnumerate:
        qCritical() << "[FileExplorerHelper::isShellForeground] Failed to enum explorer Windows. "
                    << check.message;
        return true;
    }
    return false;
}

QList<QUrl> FileExplorerHelper::selectedFiles(quint64 target)
{
    QList<QUrl> files;
    // Typing in the view (renaming, the address bar) is not a selection to take.
    const auto thread = DesktopModel::instance().guiThreadInfo(0);
    if (thread.valid && thread.activeWindow == target && thread.caretBlinking) {
        return files;
    }
    FileManagerInspector& inspector = FileManagerInspector::instance();
    std::optional<QList<ShellItem>> items;
    if (isDesktopWindow(target)) {
        items = inspector.shellDesktopSelection();
    } else {
        quint64 tab = firstChildOfClass(target, QStringLiteral("ShellTabWindowClass"));
        if (tab == 0) {
            tab = firstChildOfClass(target, QStringLiteral("TabWindowClass"));
        }
        if (tab == 0) {
            return files;
        }
        items = inspector.shellViewSelection(tab);
    }
    if (!items) {
        return files;
    }
    for (const ShellItem& item : *items) {
        if (item.hasFileSystemPath && !item.path.isEmpty()) {
            files << QUrl::fromLocalFile(item.path);
        }
    }
    return files;
}

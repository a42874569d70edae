#include "widget/RunningProcesses.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/ProcessTable.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

using velmo::platform::DesktopModel;
using velmo::platform::ProcessTable;

QString ProcessDisplayName(const RunningProcessInfo& info)
{
    if (!info.description.isEmpty()) {
        return info.description;
    }
    QString name;
    if (!info.imagePath.isEmpty()) {
        name = QFileInfo(info.imagePath).completeBaseName();
    }
    if (name.isEmpty()) {
        name = QFileInfo(info.exeName).completeBaseName();
    }
    return name.isEmpty() ? info.exeName : name;
}

QList<RunningProcessInfo> EnumerateRunningProcesses()
{
    // Owners of visible, titled top-level windows; the topmost such window gives the title.
    QSet<qint64> owners;
    QHash<qint64, QString> titles;
    for (const auto& window : DesktopModel::instance().windows()) {
        if (!window.visible || window.title.isEmpty() || window.pid == 0) {
            continue;
        }
        owners.insert(window.pid);
        if (!titles.contains(window.pid)) {
            titles.insert(window.pid, window.title);
        }
    }
    const auto snapshot = ProcessTable::instance().snapshot();
    if (!snapshot) {
        return {};
    }
    QMap<QString, RunningProcessInfo> byKey;
    for (const auto& entry : *snapshot) {
        RunningProcessInfo info;
        info.pid = entry.pid;
        info.exeName = entry.name;
        info.imagePath = entry.imagePath;
        info.hasVisibleWindow = owners.contains(entry.pid);
        // Linux programs carry no version resource; the window title describes them.
        info.description = titles.value(entry.pid).trimmed();
        const QString key = info.entryKey().toLower();
        if (key.isEmpty()) {
            continue;
        }
        auto it = byKey.find(key);
        if (it != byKey.end()) {
            if (info.hasVisibleWindow) {
                it->hasVisibleWindow = true;
            }
            continue;
        }
        byKey.insert(key, info);
    }
    QList<RunningProcessInfo> list = byKey.values();
    std::sort(list.begin(), list.end(), [](const RunningProcessInfo& a, const RunningProcessInfo& b) {
        if (a.hasVisibleWindow != b.hasVisibleWindow) {
            return a.hasVisibleWindow;
        }
        return ProcessDisplayName(a).compare(ProcessDisplayName(b), Qt::CaseInsensitive) < 0;
    });
    return list;
}

#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"
#include "systemutils/SelectionPaneRules.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace velmo::platform {
struct AutomationElement;
}

// The selection of file managers that show files in standard list controls (Q-Dir, Total
// Commander, FreeCommander): the rows of the list the user works in, joined to the folder shown
// above that list; when the lists give nothing, the selection as UI automation reports it.
class JUXSYSTEMUTILS_EXPORT QDirSelectedFileGrabber
{
public:
    // The file manager's name when the window belongs to a supported one.
    static std::optional<QString> supportedFileManager(quint64 window);
    QList<QUrl> selectedFiles(quint64 window);

private:
    struct Item
    {
        QString name;
        QRect rect;
    };

    std::optional<quint64> focusControl(quint64 window, const QList<quint64>& controls) const;
    QList<QUrl> readListView(quint64 control, quint64 window) const;
    QList<QUrl> readListBox(quint64 control, quint64 window) const;
    std::optional<QString> readRemoteListViewText(quint64 control, int row, int subItem, int bitness) const;
    QString paneFolder(quint64 control, quint64 window) const;
    QList<QUrl> filesFromNames(const QString& folder, const QStringList& names, const QString& tag) const;
    QList<QUrl> filesFromAutomation(quint64 window) const;
};

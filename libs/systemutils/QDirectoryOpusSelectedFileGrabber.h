#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"
#include "systemutils/SelectionPaneRules.h"

#include <QList>
#include <QUrl>

// The selection of the file manager Directory Opus: read through accessibility from its file
// displays, else copied to the clipboard by its command tool (the user's clipboard is put back).
class JUXSYSTEMUTILS_EXPORT QDirectoryOpusSelectedFileGrabber
{
public:
    // Where the command tool is taken from. Only this installed copy is started, never a program
    // that merely lies beside some process that calls itself "dopus.exe".
    static const QString kToolPath;
    static constexpr int kClipboardWaitMs = 800;

    static bool isDirectoryOpus(quint64 window);
    QList<QUrl> selectedFiles(quint64 window);

    // One path per line, optionally in double quotes; only existing absolute paths, once each.
    static QList<QUrl> filesFromClipboardText(const QString& text);

private:
    struct Item
    {
        QString name;
        QRect rect;
    };

    QList<SelectionPane> panes(quint64 window) const;
    QList<Item> itemsFromAccessibility(quint64 display, const QString& className) const;
    QList<QUrl> filesFromItems(const QList<Item>& items, const QList<SelectionPane>& panes) const;
    QList<QUrl> filesFromClipboardCommand() const;
};

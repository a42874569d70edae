#pragma once

#include "platform/desktop/FileManagerInspector.h"

namespace velmo::platform {

// X11 has no list controls, accessibility objects or shell views that another program could
// read, so every such question is answered with "none"; programs are looked up and started
// for real.
class LinuxFileManagerInspector : public FileManagerInspector
{
public:
    ShellWindowsCheck checkShellWindow(quint64 window) override;
    std::optional<QList<ShellItem>> shellDesktopSelection() override;
    std::optional<QList<ShellItem>> shellViewSelection(quint64 tabWindow) override;
    QList<UiControl> descendants(quint64 window) override;
    quint64 parentOf(quint64 control) override;
    std::optional<QRect> windowRect(quint64 control) override;
    QString className(quint64 control) override;
    int nextSelectedRow(quint64 listView, int after) override;
    int listBoxSelectionCount(quint64 listBox) override;
    QList<int> listBoxSelectedRows(quint64 listBox, int max) override;
    int listBoxCurrentRow(quint64 listBox) override;
    int listBoxTextLength(quint64 listBox, int row) override;
    std::optional<QString> listBoxText(quint64 listBox, int row) override;
    int processBitness(quint64 control) override;
    quint64 openProcess(quint64 control) override;
    quint64 allocate(quint64 process, int size) override;
    bool write(quint64 process, quint64 address, const QByteArray& data) override;
    void requestItemText(quint64 listView, int row, quint64 recordAddress) override;
    std::optional<QByteArray> read(quint64 process, quint64 address, int size) override;
    void release(quint64 process, quint64 address) override;
    void closeProcess(quint64 process) override;
    AccessibleQuery accessibleObject(quint64 window) override;
    AutomationQuery automationTree(quint64 window) override;
    QString automationName(quint64 control) override;
    bool programExists(const QString& path) override;
    bool startDetached(const QString& program, const QStringList& args) override;
};

} // namespace velmo::platform

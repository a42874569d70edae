#pragma once

#include "platform/desktop/FileManagerInspector.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <functional>

namespace velmo::test {

// Another program's windows as a test writes them down: controls, list views living in a
// simulated 32- or 64-bit process (a list view reads the item record it is handed with its own
// process's layout, as the real control does), list boxes, accessibility and automation trees,
// shell views, and command tools whose effect the test scripts.
class FakeFileManagerInspector : public velmo::platform::FileManagerInspector
{
public:
    using UiControl = velmo::platform::UiControl;
    using ShellItem = velmo::platform::ShellItem;

    struct ListView
    {
        quint64 process = 1;
        int bitness = 64;
        QList<QStringList> rows; // columns of each row
        QList<int> selected;
    };
    struct ListBox
    {
        int selectionCount = -1; // -1: the control answers LB_ERR
        QList<int> selectedRows;
        int currentRow = -1;
        QStringList texts;
    };

    FakeFileManagerInspector();
    ~FakeFileManagerInspector() override;
    void install();

    // Adds a control below `window` (after the ones added before) and returns its id.
    quint64 addControl(quint64 window, const QString& className, const QRect& rect, const QString& text = {},
                       quint64 parent = 0);
    int liveBlocks() const { return m_blocks.size(); }
    int openProcesses() const { return m_openProcesses.size(); }

    velmo::platform::ShellWindowsCheck shellCheck;
    QSet<quint64> shellWindows;
    std::optional<QList<ShellItem>> desktopSelection;
    QHash<quint64, QList<ShellItem>> viewSelections;
    QHash<quint64, QList<UiControl>> controls; // window -> descendants in enumeration order
    QHash<quint64, QRect> topLevelRects;
    QHash<quint64, ListView> listViews;
    QHash<quint64, ListBox> listBoxes;
    QHash<quint64, QString> automationNames;
    QHash<quint64, velmo::platform::AccessibleQuery> accessible;
    QHash<quint64, velmo::platform::AutomationQuery> automation;
    QHash<quint64, int> bitness; // overrides a list view's own bitness as reported
    bool openProcessFails = false;
    bool allocateFails = false;
    QSet<QString> programs;
    std::function<bool(const QString&, const QStringList&)> onStart;
    QList<std::pair<QString, QStringList>> started;

    velmo::platform::ShellWindowsCheck checkShellWindow(quint64 window) override;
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
    velmo::platform::AccessibleQuery accessibleObject(quint64 window) override;
    velmo::platform::AutomationQuery automationTree(quint64 window) override;
    QString automationName(quint64 control) override;
    bool programExists(const QString& path) override;
    bool startDetached(const QString& program, const QStringList& args) override;

private:
    struct Block
    {
        quint64 process = 0;
        QByteArray bytes;
    };

    const UiControl* findControl(quint64 id) const;
    // The block holding [address, address + size) of the process, or end().
    QMap<quint64, Block>::iterator blockAt(quint64 process, quint64 address, int size);

    bool m_installed = false;
    quint64 m_nextControl = 0x5000;
    quint64 m_handles = 0;
    quint64 m_nextAddress32 = 0x00400000;
    quint64 m_nextAddress64 = 0x7ff000000000;
    QMap<quint64, Block> m_blocks;
    QHash<quint64, quint64> m_openProcesses; // handle -> process
};

} // namespace velmo::test

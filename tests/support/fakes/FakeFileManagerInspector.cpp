#include "support/fakes/FakeFileManagerInspector.h"

#include <QtEndian>

#include <cstring>

namespace velmo::test {

namespace {
constexpr quint64 kHandleBase = 0x1000;
} // namespace

FakeFileManagerInspector::FakeFileManagerInspector() = default;

FakeFileManagerInspector::~FakeFileManagerInspector()
{
    if (m_installed) {
        FileManagerInspector::setBackendForTest(nullptr);
    }
}

void FakeFileManagerInspector::install()
{
    FileManagerInspector::setBackendForTest(this);
    m_installed = true;
}

quint64 FakeFileManagerInspector::addControl(quint64 window, const QString& className, const QRect& rect,
                                             const QString& text, quint64 parent)
{
    UiControl c;
    c.id = ++m_nextControl;
    c.parent = parent != 0 ? parent : window;
    c.className = className;
    c.text = text;
    c.rect = rect;
    controls[window] << c;
    return c.id;
}

const FakeFileManagerInspector::UiControl* FakeFileManagerInspector::findControl(quint64 id) const
{
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it) {
        for (const UiControl& c : it.value()) {
            if (c.id == id) {
                return &c;
            }
        }
    }
    return nullptr;
}

velmo::platform::ShellWindowsCheck FakeFileManagerInspector::checkShellWindow(quint64 window)
{
    velmo::platform::ShellWindowsCheck check = shellCheck;
    if (check.answer == velmo::platform::ShellWindowsCheck::NotShellWindow && shellWindows.contains(window)) {
        check.answer = velmo::platform::ShellWindowsCheck::IsShellWindow;
    }
    return check;
}

std::optional<QList<FakeFileManagerInspector::ShellItem>> FakeFileManagerInspector::shellDesktopSelection()
{
    return desktopSelection;
}

std::optional<QList<FakeFileManagerInspector::ShellItem>>
FakeFileManagerInspector::shellViewSelection(quint64 tabWindow)
{
    if (!viewSelections.contains(tabWindow)) {
        return std::nullopt;
    }
    return viewSelections.value(tabWindow);
}

QList<FakeFileManagerInspector::UiControl> FakeFileManagerInspector::descendants(quint64 window)
{
    return controls.value(window);
}

quint64 FakeFileManagerInspector::parentOf(quint64 control)
{
    const UiControl* c = findControl(control);
    return c ? c->parent : 0;
}

std::optional<QRect> FakeFileManagerInspector::windowRect(quint64 control)
{
    if (const UiControl* c = findControl(control)) {
        return c->rect;
    }
    if (topLevelRects.contains(control)) {
        return topLevelRects.value(control);
    }
    return std::nullopt;
}

QString FakeFileManagerInspector::className(quint64 control)
{
    const UiControl* c = findControl(control);
    return c ? c->className : QString();
}

int FakeFileManagerInspector::nextSelectedRow(quint64 listView, int after)
{
    for (int row : listViews.value(listView).selected) {
        if (row > after) {
            return row;
        }
    }
    return -1;
}

int FakeFileManagerInspector::listBoxSelectionCount(quint64 listBox)
{
    return listBoxes.value(listBox).selectionCount;
}

QList<int> FakeFileManagerInspector::listBoxSelectedRows(quint64 listBox, int max)
{
    return listBoxes.value(listBox).selectedRows.mid(0, max);
}

int FakeFileManagerInspector::listBoxCurrentRow(quint64 listBox)
{
    return listBoxes.value(listBox).currentRow;
}

int FakeFileManagerInspector::listBoxTextLength(quint64 listBox, int row)
{
    const ListBox box = listBoxes.value(listBox);
    return row >= 0 && row < box.texts.size() ? box.texts.at(row).size() : -1;
}

std::optional<QString> FakeFileManagerInspector::listBoxText(quint64 listBox, int row)
{
    const ListBox box = listBoxes.value(listBox);
    if (row < 0 || row >= box.texts.size()) {
        return std::nullopt;
    }
    return box.texts.at(row);
}

int FakeFileManagerInspector::processBitness(quint64 control)
{
    if (bitness.contains(control)) {
        return bitness.value(control);
    }
    return listViews.contains(control) ? listViews.value(control).bitness : 0;
}

quint64 FakeFileManagerInspector::openProcess(quint64 control)
{
    if (openProcessFails || !listViews.contains(control)) {
        return 0;
    }
    const quint64 handle = kHandleBase + ++m_handles;
    m_openProcesses.insert(handle, listViews.value(control).process);
    return handle;
}

quint64 FakeFileManagerInspector::allocate(quint64 process, int size)
{
    if (allocateFails || !m_openProcesses.contains(process) || size <= 0) {
        return 0;
    }
    const quint64 owner = m_openProcesses.value(process);
    bool wide = false;
    for (const ListView& lv : std::as_const(listViews)) {
        if (lv.process == owner) {
            wide = lv.bitness == 64;
        }
    }
    quint64& next = wide ? m_nextAddress64 : m_nextAddress32;
    const quint64 address = next;
    next += 0x10000;
    m_blocks.insert(address, Block{owner, QByteArray(size, '\0')});
    return address;
}

QMap<quint64, FakeFileManagerInspector::Block>::iterator
FakeFileManagerInspector::blockAt(quint64 process, quint64 address, int size)
{
    auto it = m_blocks.upperBound(address);
    if (it == m_blocks.begin()) {
        return m_blocks.end();
    }
    --it;
    const quint64 offset = address - it.key();
    if (it.value().process != process || size < 0 ||
        offset + quint64(size) > quint64(it.value().bytes.size())) {
        return m_blocks.end();
    }
    return it;
}

bool FakeFileManagerInspector::write(quint64 process, quint64 address, const QByteArray& data)
{
    const quint64 owner = m_openProcesses.value(process, 0);
    auto it = blockAt(owner, address, data.size());
    if (it == m_blocks.end()) {
        return false;
    }
    std::memcpy(it.value().bytes.data() + (address - it.key()), data.constData(), size_t(data.size()));
    return true;
}

void FakeFileManagerInspector::requestItemText(quint64 listView, int row, quint64 recordAddress)
{
    if (!listViews.contains(listView)) {
        return;
    }
    const ListView lv = listViews.value(listView);
    // The control reads the record with its own process's layout of the item structure.
    const int recordSize = lv.bitness == 64 ? 88 : 60;
    auto record = blockAt(lv.process, recordAddress, recordSize);
    if (record == m_blocks.end()) {
        return;
    }
    const char* r = record.value().bytes.constData() + (recordAddress - record.key());
    const qint32 subItem = qFromLittleEndian<qint32>(r + 8);
    const quint64 textAddress =
        lv.bitness == 64 ? qFromLittleEndian<quint64>(r + 24) : quint64(qFromLittleEndian<quint32>(r + 20));
    const qint32 capacity = qFromLittleEndian<qint32>(r + (lv.bitness == 64 ? 32 : 24));
    if (row < 0 || row >= lv.rows.size() || capacity <= 0) {
        return;
    }
    const QString text = lv.rows.at(row).value(subItem).left(capacity - 1);
    QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    utf16.append(2, '\0');
    auto target = blockAt(lv.process, textAddress, utf16.size());
    if (target == m_blocks.end()) {
        return; // a pointer into nowhere: the control writes nothing
    }
    std::memcpy(target.value().bytes.data() + (textAddress - target.key()), utf16.constData(),
                size_t(utf16.size()));
}

std::optional<QByteArray> FakeFileManagerInspector::read(quint64 process, quint64 address, int size)
{
    const quint64 owner = m_openProcesses.value(process, 0);
    auto it = blockAt(owner, address, size);
    if (it == m_blocks.end()) {
        return std::nullopt;
    }
    return it.value().bytes.mid(int(address - it.key()), size);
}

void FakeFileManagerInspector::release(quint64 process, quint64 address)
{
    auto it = m_blocks.find(address);
    if (it != m_blocks.end() && it.value().process == m_openProcesses.value(process, 0)) {
        m_blocks.erase(it);
    }
}

void FakeFileManagerInspector::closeProcess(quint64 process)
{
    m_openProcesses.remove(process);
}

velmo::platform::AccessibleQuery FakeFileManagerInspector::accessibleObject(quint64 window)
{
    return accessible.value(window);
}

velmo::platform::AutomationQuery FakeFileManagerInspector::automationTree(quint64 window)
{
    return automation.value(window);
}

QString FakeFileManagerInspector::automationName(quint64 control)
{
    return automationNames.value(control);
}

bool FakeFileManagerInspector::programExists(const QString& path)
{
    return programs.contains(path);
}

bool FakeFileManagerInspector::startDetached(const QString& program, const QStringList& args)
{
    started.append({program, args});
    return onStart ? onStart(program, args) : false;
}

} // namespace velmo::test

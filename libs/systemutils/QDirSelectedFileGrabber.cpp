#include "systemutils/QDirSelectedFileGrabber.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/FileManagerInspector.h"
#include "systemutils/ListViewItemRecord.h"
#include "systemutils/SelectionPathRules.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>

#include <functional>

using velmo::platform::AutomationElement;
using velmo::platform::AutomationQuery;
using velmo::platform::DesktopModel;
using velmo::platform::FileManagerInspector;

namespace {

const QString kListViewTag = QStringLiteral("[QDirSelectedFileGrabber::SelectedFilesFromListView]");
const QString kListBoxTag = QStringLiteral("[QDirSelectedFileGrabber::SelectedFilesFromListBox]");
const QString kAutomationTag = QStringLiteral("[QDirSelectedFileGrabber::SelectedFilesFromUiAutomation]");
const QString kListView = QStringLiteral("SysListView32");
constexpr int kTextChars = 1024;
constexpr int kTextBytes = kTextChars * 2;
constexpr int kMaxGrabberParentChain = 64;
constexpr int kMaxRows = 100000;

bool isListControlClass(const QString& className)
{
    return className == kListView || className == QLatin1String("ListBox") ||
           className == QLatin1String("TMyListBox");
}

int right(const QRect& r)
{
    return r.x() + r.width();
}

int bottom(const QRect& r)
{
    return r.y() + r.height();
}

QString displayText(const AutomationElement& e)
{
    const QString name = e.name.trimmed();
    return name.isEmpty() ? e.value.trimmed() : name;
}

void walkControlView(const AutomationElement& root,
                     const std::function<void(const AutomationElement&)>& visit)
{
    visit(root);
    for (const AutomationElement& child : root.children) {
        walkControlView(child, visit);
    }
}

bool isExistingFolder(const QString& text)
{
    return isAbsoluteSelectionPath(text) && QFileInfo(text).isDir();
}

void appendUnique(QList<QUrl>& files, QSet<QString>& seen, const QList<QUrl>& more)
{
    for (const QUrl& url : more) {
        const QString path = url.toLocalFile();
        if (!seen.contains(path)) {
            seen.insert(path);
            files << url;
        }
    }
}

} // namespace

std::optional<QString> QDirSelectedFileGrabber::supportedFileManager(quint64 window)
{
    static const std::pair<const char*, const char*> table[] = {
        {"Q-Dir.exe", "Q-Dir"},
        {"Q-Dir_x64.exe", "Q-Dir"},
        {"TOTALCMD.exe", "Total Commander"},
        {"TOTALCMD64.exe", "Total Commander"},
        {"FreeCommander.exe", "FreeCommander"},
        {"FreeCommanderXE.exe", "FreeCommander"},
    };
    const auto w = window != 0 ? DesktopModel::instance().window(window) : std::nullopt;
    if (!w) {
        return std::nullopt;
    }
    for (const auto& row : table) {
        const QString image = QString::fromLatin1(row.first);
        if (w->processPath.endsWith(QLatin1Char('\\') + image, Qt::CaseInsensitive) ||
            w->processPath.endsWith(QLatin1Char('/') + image, Qt::CaseInsensitive)) {
            return QString::fromLatin1(row.second);
        }
    }
    return std::nullopt;
}

std::optional<quint64> QDirSelectedFileGrabber::focusControl(quint64 window,
                                                             const QList<quint64>& controls) const
{
    DesktopModel& desktop = DesktopModel::instance();
    FileManagerInspector& inspector = FileManagerInspector::instance();
    const quint32 thread = desktop.windowThread(window);
    if (thread == 0) {
        return std::nullopt;
    }
    const auto info = desktop.guiThreadInfo(thread);
    if (!info.valid) {
        qWarning() << "[QDirSelectedFileGrabber::focusControl] GetGUIThreadInfo failed";
        return std::nullopt;
    }
    const quint64 focus = info.focusWindow != 0 ? info.focusWindow : info.activeWindow;
    if (focus == 0) {
        return std::nullopt;
    }
    bool inside = false;
    for (quint64 w = focus; w != 0 && !inside; w = inspector.parentOf(w)) {
        inside = w == window;
    }
    if (!inside) {
        return std::nullopt;
    }
    int steps = 0;
    for (quint64 w = focus; w != 0 && steps < kMaxGrabberParentChain; w = inspector.parentOf(w), ++steps) {
        if (isListControlClass(inspector.className(w))) {
            return w;
        }
    }
    const auto focusRect = inspector.windowRect(focus);
    if (!focusRect) {
        return std::nullopt;
    }
    QList<std::optional<QRect>> rects;
    for (quint64 c : controls) {
        rects << inspector.windowRect(c);
    }
    const auto index = listUnderFocus(rects, *focusRect);
    return index ? std::optional<quint64>(controls.at(*index)) : std::nullopt;
}

std::optional<QString> QDirSelectedFileGrabber::readRemoteListViewText(quint64 control, int row, int subItem,
                                                                       int bitness) const
{
    FileManagerInspector& inspector = FileManagerInspector::instance();
    const quint64 process = inspector.openProcess(control);
    if (process == 0) {
        qWarning() << "[QDirSelectedFileGrabber::readRemoteListViewText] OpenProcess failed";
        return std::nullopt;
    }
    const int recordSize = ListViewItemRecord::size(bitness);
    const quint64 block = inspector.allocate(process, recordSize + kTextBytes);
    if (block == 0) {
        qWarning() << "[QDirSelectedFileGrabber::readRemoteListViewText] VirtualAllocEx failed";
        inspector.closeProcess(process);
        return std::nullopt;
    }
    QString text;
    const quint64 textAddress = block + quint64(recordSize);
    const QByteArray record = ListViewItemRecord::encode(bitness, row, subItem, textAddress, kTextChars);
    if (!record.isEmpty() && inspector.write(process, block, record)) {
        inspector.requestItemText(control, row, block);
        const auto buffer = inspector.read(process, textAddress, kTextBytes);
        if (buffer) {
            const auto* units = reinterpret_cast<const char16_t*>(buffer->constData());
            int length = 0;
            while (length < kTextChars && units[length] != 0) {
                ++length;
            }
            text = QString::fromUtf16(units, length);
        }
    }
    inspector.release(process, block);
    inspector.closeProcess(process);
    return text;
}

QList<QUrl> QDirSelectedFileGrabber::readListView(quint64 control, quint64 window) const
{
    FileManagerInspector& inspector = FileManagerInspector::instance();
    QList<int> rows;
    for (int row = inspector.nextSelectedRow(control, -1); row != -1 && rows.size() < kMaxRows;
         row = inspector.nextSelectedRow(control, row)) {
        if (!rows.isEmpty() && row <= rows.last()) {
            break; // a list that answers the same row again would never end
        }
        rows << row;
    }
    if (rows.isEmpty()) {
        return {};
    }
    // The item record must have the layout of the list's own process; when that is unknown
    // nothing is written into it and the automation source answers instead.
    const int bitness = inspector.processBitness(control);
    if (ListViewItemRecord::size(bitness) == 0) {
        qWarning() << "[QDirSelectedFileGrabber::readListView] unknown bitness of the list's process";
        return {};
    }
    const QString folder = paneFolder(control, window);
    QStringList names;
    for (int row : std::as_const(rows)) {
        names << readRemoteListViewText(control, row, 0, bitness).value_or(QString());
    }
    return filesFromNames(folder, names, kListViewTag);
}

QList<QUrl> QDirSelectedFileGrabber::readListBox(quint64 control, quint64 window) const
{
    FileManagerInspector& inspector = FileManagerInspector::instance();
    QList<int> rows;
    const int count = inspector.listBoxSelectionCount(control);
    if (count > 0) {
        rows = inspector.listBoxSelectedRows(control, count).mid(0, count);
    } else {
        const int current = inspector.listBoxCurrentRow(control);
        if (current != -1) {
            rows << current;
        }
    }
    if (rows.isEmpty()) {
        return {};
    }
    const QString folder = paneFolder(control, window);
    QStringList names;
    for (int row : std::as_const(rows)) {
        const int length = inspector.listBoxTextLength(control, row);
        const auto text = length > 0 ? inspector.listBoxText(control, row) : std::nullopt;
        names << (text ? text->trimmed() : QString());
    }
    return filesFromNames(folder, names, kListBoxTag);
}

QString QDirSelectedFileGrabber::paneFolder(quint64 control, quint64 window) const
{
    FileManagerInspector& inspector = FileManagerInspector::instance();
    const auto listRect = inspector.windowRect(control);
    if (!listRect) {
        return {};
    }
    QList<SelectionPane> candidates;
    QList<quint64> ids;
    for (const auto& c : inspector.descendants(window)) {
        const QString folder =
            normaliseSelectionFolder(inspector.automationName(c.id), DesktopFolderWords::EnglishAndChinese);
        if (!isExistingFolder(folder)) {
            continue;
        }
        const bool overlaps = c.rect.x() < right(*listRect) && listRect->x() < right(c.rect);
        if (overlaps && bottom(c.rect) <= listRect->y()) {
            candidates << SelectionPane{folder, c.rect, c.className};
            ids << c.id;
        }
    }
    const auto winner = folderPaneForList(candidates, *listRect);
    if (!winner) {
        return {};
    }
    return normaliseSelectionFolder(inspector.automationName(ids.at(*winner)),
                                    DesktopFolderWords::EnglishAndChinese);
}

QList<QUrl> QDirSelectedFileGrabber::filesFromNames(const QString& folder, const QStringList& names,
                                                    const QString& tag) const
{
    QList<QUrl> files;
    const bool anyAbsolute = std::any_of(names.cbegin(), names.cend(),
                                         [](const QString& n) { return isAbsoluteSelectionPath(n); });
    if (folder.isEmpty() && !anyAbsolute) {
        qWarning().noquote() << tag << "Failed to detect pane directory";
        return files;
    }
    for (const QString& raw : names) {
        const QString name = cleanSelectionItemName(raw);
        QString path;
        if (isAbsoluteSelectionPath(name)) {
            path = name;
        } else if (!folder.isEmpty() && !name.isEmpty()) {
            path = joinSelectionPath(folder, name);
        }
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            files << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        } else {
            qWarning().noquote() << tag << "Selected path does not exist:" << describePathForLog(path);
        }
    }
    return files;
}

QList<QUrl> QDirSelectedFileGrabber::filesFromAutomation(quint64 window) const
{
    FileManagerInspector& inspector = FileManagerInspector::instance();
    const AutomationQuery tree = inspector.automationTree(window);
    if (tree.failure == AutomationQuery::CannotCreate) {
        qWarning() << "[QDirSelectedFileGrabber::filesFromAutomation] Failed to create UI Automation";
        return {};
    }
    if (tree.failure == AutomationQuery::NoRootElement) {
        qWarning() << "[QDirSelectedFileGrabber::filesFromAutomation] Failed to get root element";
        return {};
    }
    QList<Item> items;
    walkControlView(tree.root, [&items](const AutomationElement& e) {
        const bool isItem = e.controlType == AutomationElement::ListItemControl ||
                            e.controlType == AutomationElement::DataItemControl;
        if (isItem && e.selectable && e.selected && !displayText(e).isEmpty()) {
            items << Item{displayText(e), e.rect};
        }
    });
    std::optional<Item> focused;
    const auto windowRect = inspector.windowRect(window);
    if (tree.focused && windowRect) {
        const QRect& r = tree.focused->rect;
        if (r.x() >= windowRect->x() && r.y() >= windowRect->y() && right(r) <= right(*windowRect) &&
            bottom(r) <= bottom(*windowRect)) {
            focused = Item{displayText(*tree.focused), r};
        }
    }
    if (items.isEmpty()) {
        if (!focused || focused->name.isEmpty()) {
            qWarning() << "[QDirSelectedFileGrabber::filesFromAutomation] No selected UIA items";
            return {};
        }
        items << *focused;
    }
    if (items.size() >= 2 && focused && focused->rect.width() > 0 && focused->rect.height() > 0) {
        QList<QRect> rects;
        for (const Item& item : std::as_const(items)) {
            rects << item.rect;
        }
        QList<Item> kept;
        for (int index : itemsInFocusedPane(rects, focused->rect)) {
            kept << items.at(index);
        }
        items = kept;
    }
    QList<SelectionPane> candidates;
    walkControlView(tree.root, [&candidates](const AutomationElement& e) {
        const QString folder =
            normaliseSelectionFolder(displayText(e), DesktopFolderWords::EnglishAndChinese);
        if (isExistingFolder(folder)) {
            candidates << SelectionPane{folder, e.rect, QString()};
        }
    });
    for (const auto& c : inspector.descendants(window)) {
        const QString folder =
            normaliseSelectionFolder(c.text.trimmed(), DesktopFolderWords::EnglishAndChinese);
        if (isExistingFolder(folder)) {
            candidates << SelectionPane{folder, c.rect, c.className};
        }
    }
    QList<QUrl> files;
    for (const Item& item : std::as_const(items)) {
        const auto pane = abovePaneForItem(candidates, item.rect);
        files += filesFromNames(pane ? candidates.at(*pane).folder : QString(), {item.name}, kAutomationTag);
    }
    // A selection of files and folders is taken as a selection of files.
    QList<QUrl> regular;
    for (const QUrl& url : std::as_const(files)) {
        if (QFileInfo(url.toLocalFile()).isFile()) {
            regular << url;
        }
    }
    return regular.isEmpty() ? files : regular;
}

QList<QUrl> QDirSelectedFileGrabber::selectedFiles(quint64 window)
{
    QList<QUrl> files;
    if (!supportedFileManager(window)) {
        return files;
    }
    FileManagerInspector& inspector = FileManagerInspector::instance();
    QList<quint64> controls;
    for (const auto& c : inspector.descendants(window)) {
        if (isListControlClass(c.className)) {
            controls << c.id;
        }
    }
    if (const auto focus = focusControl(window, controls)) {
        controls = {*focus};
    }
    QSet<QString> seen;
    for (quint64 control : std::as_const(controls)) {
        const bool listView = inspector.className(control) == kListView;
        appendUnique(files, seen, listView ? readListView(control, window) : readListBox(control, window));
    }
    if (files.isEmpty()) {
        appendUnique(files, seen, filesFromAutomation(window));
    }
    return files;
}

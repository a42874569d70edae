#include "systemutils/QDirectoryOpusSelectedFileGrabber.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/FileManagerInspector.h"
#include "systemutils/SelectionPathRules.h"
#include "utils/LogSafe.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

using velmo::platform::AccessibleItem;
using velmo::platform::DesktopModel;
using velmo::platform::FileManagerInspector;

namespace {

constexpr int kMaxAccessibleDepth = 6;
constexpr int kWaitRoundMs = 20;

std::unique_ptr<QMimeData> copyOf(const QMimeData* data)
{
    if (!data) {
        return nullptr;
    }
    auto copy = std::make_unique<QMimeData>();
    for (const QString& format : data->formats()) {
        copy->setData(format, data->data(format));
    }
    return copy;
}

} // namespace

const QString QDirectoryOpusSelectedFileGrabber::kToolPath =
    QStringLiteral("C:\\Program Files\\GPSoftware\\Directory Opus\\dopusrt.exe");

bool QDirectoryOpusSelectedFileGrabber::isDirectoryOpus(quint64 window)
{
    if (window == 0) {
        return false;
    }
    const auto w = DesktopModel::instance().window(window);
    if (!w) {
        return false;
    }
    return w->processPath.endsWith(QLatin1String("\\dopus.exe"), Qt::CaseInsensitive) ||
           w->processPath.endsWith(QLatin1String("/dopus.exe"), Qt::CaseInsensitive);
}

QList<SelectionPane> QDirectoryOpusSelectedFileGrabber::panes(quint64 window) const
{
    QList<SelectionPane> out;
    for (const auto& c : FileManagerInspector::instance().descendants(window)) {
        if (c.className != QLatin1String("dopus.filedisplaycontainer") &&
            c.className != QLatin1String("ComboBoxEx32")) {
            continue;
        }
        const QString folder = normaliseSelectionFolder(c.text.trimmed(), DesktopFolderWords::English);
        if (isAbsoluteSelectionPath(folder) && QFileInfo(folder).isDir()) {
            out << SelectionPane{folder, c.rect, c.className};
        }
    }
    return out;
}

QList<QDirectoryOpusSelectedFileGrabber::Item>
QDirectoryOpusSelectedFileGrabber::itemsFromAccessibility(quint64 display, const QString& className) const
{
    QList<Item> items;
    const auto object = FileManagerInspector::instance().accessibleObject(display);
    if (!object.ok) {
        qWarning()
            << "[QDirectoryOpusSelectedFileGrabber::itemsFromAccessibility] AccessibleObjectFromWindow failed"
            << "class:" << className
            << "hr:" << QStringLiteral("0x%1").arg(object.errorCode, 8, 16, QLatin1Char('0'));
        return items;
    }
    const auto collect = [&items](const AccessibleItem& node) {
        const QString name = node.name.trimmed();
        if (!name.isEmpty()) {
            items << Item{name, node.rect};
        }
    };
    for (const AccessibleItem& node : object.selection) {
        collect(node);
    }
    if (!items.isEmpty()) {
        return items;
    }
    // The object reports no selection of its own: look for selected objects in its tree.
    std::function<void(const AccessibleItem&, int)> walk = [&](const AccessibleItem& node, int depth) {
        for (const AccessibleItem& child : node.children) {
            if (child.selected) {
                collect(child);
            }
            if (depth < kMaxAccessibleDepth) {
                walk(child, depth + 1);
            }
        }
    };
    walk(object.root, 0);
    return items;
}

QList<QUrl> QDirectoryOpusSelectedFileGrabber::filesFromItems(const QList<Item>& items,
                                                              const QList<SelectionPane>& panes) const
{
    QList<QUrl> files;
    QSet<QString> seen;
    for (const Item& item : items) {
        const auto pane = nearestPaneForItem(panes, item.rect);
        const QString folder = pane ? panes.at(*pane).folder : QString();
        const QString name = cleanSelectionItemName(item.name);
        QString path;
        if (isAbsoluteSelectionPath(name)) {
            path = name;
        } else if (!folder.isEmpty() && !name.isEmpty()) {
            path = joinSelectionPath(folder, name);
        }
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            const QString absolute = QFileInfo(path).absoluteFilePath();
            if (!seen.contains(absolute)) {
                seen.insert(absolute);
                files << QUrl::fromLocalFile(absolute);
            }
        } else {
            qWarning() << "[QDirectoryOpusSelectedFileGrabber::filesFromItems] Selected path does not exist:"
                       << describePathForLog(path);
        }
    }
    return files;
}

QList<QUrl> QDirectoryOpusSelectedFileGrabber::filesFromClipboardText(const QString& text)
{
    QList<QUrl> files;
    QSet<QString> seen;
    QString normalised = text;
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QString line : normalised.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (line.size() > 1 && line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"'))) {
            line = line.mid(1, line.size() - 2).trimmed();
        }
        line = QDir::toNativeSeparators(line);
        if (!isAbsoluteSelectionPath(line) || !QFileInfo::exists(line)) {
            continue;
        }
        const QString absolute = QFileInfo(line).absoluteFilePath();
        if (!seen.contains(absolute)) {
            seen.insert(absolute);
            files << QUrl::fromLocalFile(absolute);
        }
    }
    return files;
}

QList<QUrl> QDirectoryOpusSelectedFileGrabber::filesFromClipboardCommand() const
{
    QClipboard* clipboard =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        return {};
    }
    FileManagerInspector& inspector = FileManagerInspector::instance();
    if (!inspector.programExists(kToolPath)) {
        qWarning() << "[QDirectoryOpusSelectedFileGrabber::filesFromClipboardCommand] "
                      "dopusrt.exe not found";
        return {};
    }
    std::unique_ptr<QMimeData> kept = copyOf(clipboard->mimeData());
    int changes = 0;
    const QMetaObject::Connection counter =
        QObject::connect(clipboard, &QClipboard::dataChanged, [&changes] { ++changes; });
    if (!inspector.startDetached(kToolPath, {QStringLiteral("/acmd"), QStringLiteral("Clipboard"),
                                             QStringLiteral("COPYNAMES=unc")})) {
        QObject::disconnect(counter);
        qWarning() << "[QDirectoryOpusSelectedFileGrabber::filesFromClipboardCommand] "
                      "Failed to run dopusrt";
        return {};
    }
    QString text;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kClipboardWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitRoundMs);
        if (changes == 0) {
            QEventLoop round;
            QTimer::singleShot(kWaitRoundMs, &round, &QEventLoop::quit);
            const auto wake =
                QObject::connect(clipboard, &QClipboard::dataChanged, &round, &QEventLoop::quit);
            round.exec();
            QObject::disconnect(wake);
        }
        if (changes > 0) {
            text = clipboard->text().trimmed();
            if (!text.isEmpty()) {
                break;
            }
        }
    }
    QObject::disconnect(counter);
    const QList<QUrl> files = filesFromClipboardText(text);
    if (kept) {
        clipboard->setMimeData(kept.release());
    }
    if (files.isEmpty()) {
        qWarning() << "[QDirectoryOpusSelectedFileGrabber::filesFromClipboardCommand] "
                      "No selected files from Directory Opus command";
    }
    return files;
}

QList<QUrl> QDirectoryOpusSelectedFileGrabber::selectedFiles(quint64 window)
{
    QList<QUrl> files;
    if (!isDirectoryOpus(window)) {
        return files;
    }
    const QList<SelectionPane> folderPanes = panes(window);
    for (const auto& c : FileManagerInspector::instance().descendants(window)) {
        if (c.className == QLatin1String("dopus.iconfiledisplay") ||
            c.className == QLatin1String("dopus.filedisplay")) {
            files += filesFromItems(itemsFromAccessibility(c.id, c.className), folderPanes);
        }
    }
    if (files.isEmpty()) {
        files = filesFromClipboardCommand();
    }
    return files;
}

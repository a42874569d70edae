#include "platform/desktop/LinuxFileManagerInspector.h"

#include <QFileInfo>
#include <QProcess>

namespace velmo::platform {

ShellWindowsCheck LinuxFileManagerInspector::checkShellWindow(quint64)
{
    return {};
}

std::optional<QList<ShellItem>> LinuxFileManagerInspector::shellDesktopSelection()
{
    return std::nullopt;
}

std::optional<QList<ShellItem>> LinuxFileManagerInspector::shellViewSelection(quint64)
{
    return std::nullopt;
}

QList<UiControl> LinuxFileManagerInspector::descendants(quint64)
{
    return {};
}

quint64 LinuxFileManagerInspector::parentOf(quint64)
{
    return 0;
}

std::optional<QRect> LinuxFileManagerInspector::windowRect(quint64)
{
    return std::nullopt;
}

QString LinuxFileManagerInspector::className(quint64)
{
    return {};
}

int LinuxFileManagerInspector::nextSelectedRow(quint64, int)
{
    return -1;
}

int LinuxFileManagerInspector::listBoxSelectionCount(quint64)
{
    return -1;
}

QList<int> LinuxFileManagerInspector::listBoxSelectedRows(quint64, int)
{
    return {};
}

int LinuxFileManagerInspector::listBoxCurrentRow(quint64)
{
    return -1;
}

int LinuxFileManagerInspector::listBoxTextLength(quint64, int)
{
    return -1;
}

std::optional<QString> LinuxFileManagerInspector::listBoxText(quint64, int)
{
    return std::nullopt;
}

int LinuxFileManagerInspector::processBitness(quint64)
{
    return 0;
}

quint64 LinuxFileManagerInspector::openProcess(quint64)
{
    return 0;
}

quint64 LinuxFileManagerInspector::allocate(quint64, int)
{
    return 0;
}

bool LinuxFileManagerInspector::write(quint64, quint64, const QByteArray&)
{
    return false;
}

void LinuxFileManagerInspector::requestItemText(quint64, int, quint64) {}

std::optional<QByteArray> LinuxFileManagerInspector::read(quint64, quint64, int)
{
    return std::nullopt;
}

void LinuxFileManagerInspector::release(quint64, quint64) {}

void LinuxFileManagerInspector::closeProcess(quint64) {}

AccessibleQuery LinuxFileManagerInspector::accessibleObject(quint64)
{
    return {};
}

AutomationQuery LinuxFileManagerInspector::automationTree(quint64)
{
    return {};
}

QString LinuxFileManagerInspector::automationName(quint64)
{
    return {};
}

bool LinuxFileManagerInspector::programExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool LinuxFileManagerInspector::startDetached(const QString& program, const QStringList& args)
{
    return QProcess::startDetached(program, args);
}

} // namespace velmo::platform

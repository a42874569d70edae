#include "systemutils/WindowUtils.h"

#include "platform/desktop/DesktopModel.h"
#include "systemutils/WheelMessage.h"
#include "systemutils/WindowQueryRules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <QWidget>

#include <atomic>

using velmo::platform::DesktopModel;
using velmo::platform::DesktopWindow;

namespace {

constexpr int kEscapeCloseMs = 150;
constexpr int kCancelModeCloseMs = 100;
constexpr int kMenuPollMs = 5;

std::atomic<quint64> g_savedActiveWindow{0};

DesktopModel& desktop()
{
    return DesktopModel::instance();
}

bool isUsable(quint64 id)
{
    const auto w = desktop().window(id);
    return w && w->usable();
}

bool activateTopmost(const QList<quint64>& candidates, DesktopModel::Activation how)
{
    if (candidates.isEmpty()) {
        return false;
    }
    const QSet<quint64> wanted(candidates.cbegin(), candidates.cend());
    for (const DesktopWindow& w : desktop().windows()) {
        if (wanted.contains(w.id) && w.usable()) {
            desktop().activate(w.id, how);
            return true;
        }
    }
    return false;
}

bool waitForMenuClosed(quint32 thread, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (true) {
        const auto info = desktop().guiThreadInfo(thread);
        if (info.valid && !info.inMenuMode) {
            return true;
        }
        if (timer.elapsed() >= limitMs) {
            return false;
        }
        QThread::msleep(kMenuPollMs);
    }
}

} // namespace

void SaveActiveWindow()
{
    g_savedActiveWindow = desktop().foregroundWindow();
}

void ClearActiveWindow()
{
    g_savedActiveWindow = 0;
}

void RestoreActiveWindow() {}

void WindowUtilsInit() {}

QRect getActiveWindowRect()
{
    quint64 id = g_savedActiveWindow;
    if (id == 0) {
        id = desktop().foregroundWindow();
    }
    if (id == 0) {
        return {};
    }
    // A remembered window that has gone does not fall back to whatever is in front now.
    const auto w = desktop().window(id);
    if (!w || w->minimised) {
        return {};
    }
    if (!w->frame.isValid() || w->frame.isEmpty()) {
        qWarning() << "[getActiveWindowRect] GetWindowRect failed.";
        return {};
    }
    return w->frame;
}

QRect getWindowRectUnderPoint(const QPoint& screenPos)
{
    const quint64 id = desktop().windowAt(screenPos);
    if (id == 0) {
        return {};
    }
    const auto w = desktop().window(id);
    return w ? w->frame : QRect();
}

bool ActivateTopmostCandidateWindow(const QList<quint64>& candidates)
{
    return activateTopmost(candidates, DesktopModel::Activation::Request);
}

bool ActivateWindowInForeground(QWidget* widget)
{
    if (!widget || !widget->isVisible() || widget->isMinimized()) {
        return false;
    }
    const auto id = static_cast<quint64>(widget->winId());
    activateTopmost({id}, DesktopModel::Activation::Request);
    if (desktop().foregroundWindow() == id) {
        return true;
    }
    // Another program holds the front: take the focus directly, as that program's input would.
    const quint64 foreground = desktop().foregroundWindow();
    const quint32 foregroundThread = foreground != 0 ? desktop().windowThread(foreground) : 0;
    if (foregroundThread != 0 && foregroundThread != quint32(QCoreApplication::applicationPid())) {
        activateTopmost({id}, DesktopModel::Activation::Forced);
    }
    return desktop().foregroundWindow() == id;
}

QList<quint64> GetCandidateWindowZOrder(const QList<quint64>& candidates)
{
    QList<quint64> ordered;
    if (candidates.isEmpty()) {
        return ordered;
    }
    const QSet<quint64> wanted(candidates.cbegin(), candidates.cend());
    for (const DesktopWindow& w : desktop().windows()) {
        if (wanted.contains(w.id) && w.usable() && !ordered.contains(w.id)) {
            ordered << w.id;
        }
    }
    return ordered;
}

void RestoreCandidateWindowZOrder(const QList<quint64>& windows)
{
    if (windows.isEmpty()) {
        return;
    }
    QList<quint64> usable;
    for (quint64 id : windows) {
        if (!usable.contains(id) && isUsable(id)) {
            usable << id;
        }
    }
    desktop().restack(usable);
    if (isUsable(windows.first())) {
        desktop().activate(windows.first(), DesktopModel::Activation::Request);
    }
}

bool DismissActivePopupMenu(bool* wasOpen, unsigned int* threadId, const std::function<void()>& beforeKey)
{
    if (wasOpen) {
        *wasOpen = false;
    }
    if (threadId) {
        *threadId = 0;
    }
    const quint64 foreground = desktop().foregroundWindow();
    if (foreground == 0) {
        return false;
    }
    const quint32 thread = desktop().windowThread(foreground);
    const auto info = desktop().guiThreadInfo(thread);
    if (!info.valid || !info.inMenuMode) {
        return false;
    }
    if (wasOpen) {
        *wasOpen = true;
    }
    if (threadId) {
        *threadId = thread;
    }
    if (beforeKey) {
        beforeKey();
    }
    if (desktop().sendEscape() && waitForMenuClosed(thread, kEscapeCloseMs)) {
        return true;
    }
    const quint64 owner = info.menuOwner != 0 ? info.menuOwner : foreground;
    return desktop().cancelMode(owner) && waitForMenuClosed(thread, kCancelModeCloseMs);
}

bool IsPopupMenuActive(unsigned int threadId)
{
    const auto info = desktop().guiThreadInfo(threadId);
    return info.valid && info.inMenuMode;
}

bool checkAndRaiseIMEWindow()
{
    return true;
}

bool HasFullScreenWindowOnScreen(const QRect& screen, QVector<quint64> ignore)
{
    const auto probes = fullScreenProbePoints(screen);
    if (!probes) {
        return false;
    }
    const quint64 first = desktop().windowAt(probes->first);
    const quint64 second = desktop().windowAt(probes->second);
    if (first == 0 || second == 0) {
        return false;
    }
    return first == second && !ignore.contains(first);
}

bool IsInGameMode()
{
    const quint64 foreground = desktop().foregroundWindow();
    if (foreground == 0) {
        return false;
    }
    const auto w = desktop().window(foreground);
    return w && w->fullScreen && w->bypassesCompositor;
}

void SimulateMouseScroll(bool vertical, bool downOrRight, int amount)
{
    desktop().scrollAtCursor(vertical ? Qt::Vertical : Qt::Horizontal,
                             scrollWheelData(vertical, downOrRight, amount));
}

void SimulateMouseWheel(QPoint screenPos, int steps)
{
    const quint64 window = desktop().windowAt(screenPos);
    if (window == 0) {
        qWarning() << "[SimulateMouseWheel] No window found at position:" << screenPos;
        return;
    }
    const WheelMessage message = WheelMessage::pack(screenPos, steps);
    desktop().postWheel(window, message.point(), message.delta());
}

QColor GetScreenPixelColor(const QPoint& screenPos)
{
    const QColor c = desktop().pixelColor(screenPos);
    if (!c.isValid()) {
        return {};
    }
    return QColor(c.red(), c.green(), c.blue(), 255);
}

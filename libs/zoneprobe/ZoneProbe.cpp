#include "zoneprobe/ZoneProbe.h"

#include "platform/desktop/AccessibilityTree.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "zoneprobe/ProbeScreens.h"
#include "zoneprobe/VornUIElementHWND.h"
#include "zoneprobe/VornUIElementUIA.h"
#include "zoneprobe/ZoneProbeTables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

using velmo::platform::DesktopModel;
using velmo::platform::DesktopWindow;

namespace {

constexpr int kSlowElementProbeMs = 300;
constexpr int kTouchedBrowserLimit = 32;

// Browser windows whose accessibility was already woken up, shared by all probes.
QMutex& touchedMutex()
{
    static QMutex m;
    return m;
}

QSet<quint64>& touchedBrowsers()
{
    static QSet<quint64> s;
    return s;
}

QString processNameOf(const DesktopWindow& w)
{
    return w.processPath.isEmpty() ? QString() : QFileInfo(w.processPath).fileName();
}

bool isOwnProcess(const DesktopWindow& w)
{
    return w.pid != 0 && w.pid == QCoreApplication::applicationPid();
}

} // namespace

ZoneProbe::ZoneProbe(const ZoneProbeParams& params)
    : m_params(withCallerState(params)), m_isOnlyWindow(params.onlyWindow)
{
    SnapshotAllWinRect();
}

ZoneProbe::~ZoneProbe() = default;

ZoneProbeParams ZoneProbe::withCallerState(ZoneProbeParams params)
{
    if (params.callerStateTaken) {
        return params;
    }
    params.callerStateTaken = true;
    params.screens = probeScreens();
    JuxWindowNotify* notify = JuxWindowNotify::instance();
    params.activeWindow = notify->activeWindowId();
    params.activeProcess = notify->activeProcessName();
    return params;
}

void ZoneProbe::touchForegroundBrowser()
{
    // Chromium-based browsers build their accessibility tree only once someone asks for it.
    const QString name = m_params.activeProcess.toLower();
    const quint64 id = m_params.activeWindow;
    {
        QMutexLocker lock(&touchedMutex());
        if (id == 0 || touchedBrowsers().contains(id) || !ZoneProbeTables::isBrowser(name)) {
            return;
        }
    }
    if (const auto window = DesktopModel::instance().window(id)) {
        auto& tree = velmo::platform::AccessibilityTree::instance();
        const auto node = tree.windowNode(*window);
        if (node.isNull()) {
            qWarning() << "[ZoneProbe::touchForegroundBrowser] Failed to get IAccessible for Chrome window:"
                       << id;
        } else {
            tree.name(node);
        }
    }
    QMutexLocker lock(&touchedMutex());
    if (touchedBrowsers().size() > kTouchedBrowserLimit) {
        touchedBrowsers().clear();
    }
    touchedBrowsers().insert(id);
}

bool ZoneProbe::SnapshotAllWinRect()
{
    touchForegroundBrowser();
    const QList<DesktopWindow> windows = DesktopModel::instance().windows();
    m_snapshot.clear();
    m_snapshot.reserve(size_t(windows.size()));
    for (const DesktopWindow& w : windows) {
        if (m_params.skipWindowIds.contains(w.id) || w.clickThrough || !w.visible) {
            continue;
        }
        if (w.minimised) { // not shown: the counterpart of a cloaked window
            continue;
        }
        if (w.frame.width() <= 0 || w.frame.height() <= 0) {
            continue;
        }
        if (ZoneProbeTables::isExcludedClass(w.className)) {
            continue;
        }
        WinRect r;
        r.hwnd = w.id;
        r.rect = w.frame.intersected(m_params.area);
        r.processName = processNameOf(w);
        r.className = w.className;
        if (ZoneProbeTables::usesWindowTree(w.className, r.processName)) {
            r.mode = WinRect::ModeWindowTree;
        }
        r.isDesktop = w.desktopBackground;
        r.info = w;
        m_snapshot.push_back(std::move(r));
    }
    return true;
}

bool ZoneProbe::isResponding(const DesktopWindow& window)
{
    if (window.id == 0) {
        return false;
    }
    if (isOwnProcess(window)) {
        return true;
    }
    const auto now = DesktopModel::instance().window(window.id);
    return now && !now->hung;
}

WinRect* ZoneProbe::findWindow(int x, int y)
{
    const QPoint p(x, y);
    for (WinRect& w : m_snapshot) {
        if (w.rect.contains(p)) {
            return &w;
        }
    }
    return nullptr;
}

void ZoneProbe::prepareWindow(WinRect* window)
{
    if (window->responsiveState == 0) {
        if (isResponding(window->info)) {
            window->responsiveState = 2;
        } else {
            window->responsiveState = 1;
            window->mode = WinRect::ModeWindowTree;
        }
    }
    if (window->mode == WinRect::ModeAccessible && !dynamic_cast<VornUIElementUIA*>(window->element.get())) {
        window->element = VornUIElementUIA::elementFromHWND(window->info);
        if (!window->element) {
            // No accessibility for this program: its windows are its elements.
            window->mode = WinRect::ModeWindowTree;
        }
    }
    if (window->mode == WinRect::ModeWindowTree && !dynamic_cast<VornUIElementHWND*>(window->element.get())) {
        window->element = std::make_shared<VornUIElementHWND>(window->hwnd);
    }
}

QRect ZoneProbe::WinGetWinRectByPoint(int x, int y)
{
    WinRect* window = findWindow(x, y);
    if (!window) {
        return desktopAt(QPoint(x, y));
    }
    prepareWindow(window);
    QRect answer;
    if (m_isOnlyWindow || !checkWinRectAlive(window) ||
        (window->mode != WinRect::ModeAccessible && window->mode != WinRect::ModeWindowTree)) {
        answer = window->rect;
    } else {
        answer = WinGetWinRectByPointUIA(window, x, y);
    }
    if (window->isDesktop && !m_locked) {
        const QRect clipped = answer.intersected(workAreaAt(m_params.screens, QPoint(x, y)));
        if (clipped.contains(QPoint(x, y))) {
            answer = clipped;
        }
    }
    return answer;
}

QRect ZoneProbe::desktopAt(const QPoint& p)
{
    // Where no window is, the desktop is: stepping between elements starts afresh from it.
    m_lastWindow = nullptr;
    m_lastElement.reset();
    const std::optional<ProbeScreen> screen = probeScreenAt(m_params.screens, p);
    const QRect whole = screen ? screen->geometry.intersected(m_params.area) : QRect();
    if (!whole.contains(p)) {
        return {};
    }
    const QRect work = screen->available.intersected(m_params.area);
    return work.contains(p) ? work : whole;
}

QRect ZoneProbe::WinGetWinRectByPointUIA(WinRect* window, int x, int y)
{
    const QPoint p(x, y);
    if (m_locked) {
        if (m_lockedRect.contains(p)) {
            return m_lockedRect;
        }
        m_locked = false;
        m_lockedRect = QRect();
    }
    m_lastWindow = window;
    if (!window->element) {
        return window->rect;
    }
    QElapsedTimer timer;
    timer.start();
    VornUIElementPtr hit = window->element->elementFromPoint(p);
    if ((window->mode == WinRect::ModeAccessible && timer.elapsed() > kSlowElementProbeMs) || !hit) {
        return fallbackToHwnd(window);
    }
    if (ZoneProbeTables::isBrowser(window->processName) && hit->childCount() > 0) {
        VornUIElementPtr hit2 = window->element->elementFromPoint(p);
        if (!hit2) {
            return fallbackToHwnd(window);
        }
        if (!hit2->isSameElement(*hit) && hit2->rect().contains(p)) {
            const QRect r1 = hit->rect();
            const QRect r2 = hit2->rect();
            if (hit2->childCount() == 0 ||
                qint64(r2.width()) * r2.height() < qint64(r1.width()) * r1.height()) {
                hit = hit2;
            }
        }
    }
    m_lastElement = hit;
    const QRect answer = hit->rect().intersected(window->rect);
    if (answer.isEmpty()) {
        return fallbackToHwnd(window);
    }
    return answer;
}

QRect ZoneProbe::fallbackToHwnd(WinRect* window)
{
    if (!window) {
        qWarning()
            << "[ZoneProbe::fallbackToHwnd] Cannot switch to HWND fallback because window data is null";
        return {};
    }
    window->mode = WinRect::ModeWindowTree;
    window->element = std::make_shared<VornUIElementHWND>(window->hwnd);
    m_lastElement = window->element;
    return window->rect;
}

bool ZoneProbe::checkWinRectAlive(WinRect* window)
{
    if (!window) {
        return false;
    }
    const auto now = DesktopModel::instance().window(window->hwnd);
    if (now && now->frame.contains(window->rect)) {
        return true;
    }
    window->element.reset();
    return false;
}

QRect ZoneProbe::WinGetChildWinRect(int x, int y)
{
    const QPoint p(x, y);
    QRect current;
    if (m_lastElement) {
        current = m_lastElement->rect();
    } else if (m_lastWindow) {
        current = m_lastWindow->rect;
    } else {
        return {};
    }
    if (!m_lastWindow) {
        return current;
    }
    if (!m_locked) {
        return current.intersected(m_lastWindow->rect);
    }
    if (!checkWinRectAlive(m_lastWindow) || !m_lastWindow->element) {
        return m_lastWindow->rect;
    }
    VornUIElementPtr hit = m_lastWindow->element->elementFromPoint(p);
    if (!hit) {
        return current;
    }
    QList<VornUIElementPtr> path;
    if (hit->rect().contains(p)) {
        path << hit;
    }
    while (true) {
        VornUIElementPtr up = hit->parentElement(p);
        if (!up || up->rect().contains(current)) {
            break;
        }
        path << up;
        hit = up;
    }
    VornUIElementPtr chosen;
    if (!hit->rect().isEmpty() && !hit->rect().contains(p)) {
        chosen = hit;
    } else if (!path.isEmpty()) {
        chosen = path.last();
    } else {
        chosen = m_lastWindow->element;
    }
    m_lastElement = chosen;
    m_lockedRect = chosen->rect().intersected(m_lastWindow->rect);
    return m_lockedRect;
}

QRect ZoneProbe::WinGetParantWinRect(int x, int y)
{
    const QPoint p(x, y);
    if (m_lastWindow && checkWinRectAlive(m_lastWindow) && m_lastElement) {
        VornUIElementPtr up = m_lastElement->parentElement(p);
        if (!up || up->rect().isEmpty()) {
            m_lastElement = m_lastWindow->element;
            m_lockedRect = m_lastWindow->rect;
        } else {
            m_lastElement = up;
            m_lockedRect = up->rect().intersected(m_lastWindow->rect);
        }
        m_locked = true;
        return m_lockedRect;
    }
    return m_lastWindow ? m_lastWindow->rect : QRect();
}

QRect ZoneProbe::GetWinRectByPoint(QPoint p)
{
    const QPoint s = p + m_params.origin;
    const QRect r = WinGetWinRectByPoint(s.x(), s.y());
    return r.isNull() ? r : r.translated(-m_params.origin);
}

QRect ZoneProbe::GetChildWinRect(QPoint p)
{
    const QPoint s = p + m_params.origin;
    const QRect r = WinGetChildWinRect(s.x(), s.y());
    if (r.isEmpty()) {
        return GetWinRectByPoint(p);
    }
    return r.translated(-m_params.origin);
}

QRect ZoneProbe::GetParantWinRect(QPoint p)
{
    const QPoint s = p + m_params.origin;
    const QRect r = WinGetParantWinRect(s.x(), s.y());
    if (r.isEmpty()) {
        return GetWinRectByPoint(p);
    }
    return r.translated(-m_params.origin);
}

QString ZoneProbe::GetWinTitle(QPoint screenPoint)
{
    WinRect* window = findWindow(screenPoint.x(), screenPoint.y());
    if (!window) {
        return {};
    }
    prepareWindow(window);
    if (isOwnProcess(window->info)) {
        return QStringLiteral("Velmo");
    }
    const auto now = DesktopModel::instance().window(window->hwnd);
    return now ? now->title : window->info.title;
}

QString ZoneProbe::GetWinProcessName(QPoint screenPoint)
{
    WinRect* window = findWindow(screenPoint.x(), screenPoint.y());
    if (!window) {
        return {};
    }
    prepareWindow(window);
    return window->processName;
}

void ZoneProbe::setIsOnlyWindow(bool onlyWindow)
{
    m_isOnlyWindow = onlyWindow;
}

void ZoneProbe::resetCache()
{
    m_locked = false;
    m_lockedRect = QRect();
    m_lastElement.reset();
    m_lastWindow = nullptr;
}

QRect ZoneProbe::DirectGetRect(QPoint screenPoint, bool onlyWindow)
{
    DesktopModel& model = DesktopModel::instance();
    const quint64 id = model.windowAt(screenPoint);
    const auto window = id != 0 ? model.window(id) : std::nullopt;
    if (!window) {
        qWarning() << "[ZoneProbe::DirectGetRect] WindowFromPoint failed at point:" << screenPoint.x()
                   << screenPoint.y();
        return {};
    }
    const QRect windowRect = window->frame;
    if (onlyWindow) {
        return windowRect;
    }
    if (!isResponding(*window)) {
        qWarning() << "[ZoneProbe::DirectGetRect] Window is not response at point:" << screenPoint.x()
                   << screenPoint.y();
        return windowRect;
    }
    const auto root = VornUIElementUIA::elementFromHWND(*window);
    if (!root) {
        return windowRect;
    }
    const VornUIElementPtr hit = root->elementFromPoint(screenPoint);
    if (!hit) {
        qWarning() << "[ZoneProbe::DirectGetRect] ElementFromPoint failed at point:" << screenPoint.x()
                   << screenPoint.y();
        return windowRect;
    }
    const QRect r = hit->rect();
    if (r.isEmpty() || !r.contains(screenPoint)) {
        qWarning() << "[ZoneProbe::DirectGetRect] get_CurrentBoundingRectangle failed or returned invalid "
                      "rect at point:"
                   << screenPoint.x() << screenPoint.y()
                   << ", use WindowFromPoint rect instead:" << windowRect;
        return windowRect;
    }
    return r;
}

#include "support/fakes/FakeDesktopModel.h"

#include "support/fakes/ProbeLoops.h"

namespace velmo::test {

FakeDesktopModel::FakeDesktopModel() = default;

FakeDesktopModel::~FakeDesktopModel()
{
    if (m_installed) {
        waitForProbeLoopsToEnd("FakeDesktopModel");
        DesktopModel::setBackendForTest(nullptr);
    }
}

void FakeDesktopModel::install()
{
    DesktopModel::setBackendForTest(this);
    m_installed = true;
}

FakeDesktopModel::DesktopWindow& FakeDesktopModel::addWindow(quint64 id, const QRect& frame, quint32 thread)
{
    removeWindow(id);
    DesktopWindow w;
    w.id = id;
    w.frame = frame;
    w.visible = true;
    w.className = QStringLiteral("FakeWindow");
    stack.prepend(w);
    if (thread != 0) {
        threads.insert(id, thread);
    }
    return stack.first();
}

FakeDesktopModel::DesktopWindow* FakeDesktopModel::find(quint64 id)
{
    for (DesktopWindow& w : stack) {
        if (w.id == id) {
            return &w;
        }
    }
    return nullptr;
}

void FakeDesktopModel::removeWindow(quint64 id)
{
    for (int i = 0; i < stack.size(); ++i) {
        if (stack[i].id == id) {
            stack.removeAt(i);
            return;
        }
    }
}

QList<quint64> FakeDesktopModel::stackIds() const
{
    QList<quint64> ids;
    for (const DesktopWindow& w : stack) {
        ids << w.id;
    }
    return ids;
}

QList<FakeDesktopModel::DesktopWindow> FakeDesktopModel::windows()
{
    return stack;
}

std::optional<FakeDesktopModel::DesktopWindow> FakeDesktopModel::window(quint64 id)
{
    if (DesktopWindow* w = find(id)) {
        return *w;
    }
    return std::nullopt;
}

quint64 FakeDesktopModel::windowAt(const QPoint& screenPos)
{
    for (const DesktopWindow& w : std::as_const(stack)) {
        if (w.usable() && w.frame.contains(screenPos)) {
            return w.id;
        }
    }
    return 0;
}

quint64 FakeDesktopModel::foregroundWindow()
{
    return foreground;
}

quint64 FakeDesktopModel::rootOwner(quint64 id)
{
    quint64 current = id;
    for (int i = 0; i < 16 && owners.contains(current); ++i) {
        current = owners.value(current);
    }
    return current;
}

bool FakeDesktopModel::activate(quint64 id, Activation how)
{
    activations.append({id, how});
    DesktopWindow* w = find(id);
    if (!w || !w->usable()) {
        return false;
    }
    if (how == Activation::Request && refuseRequestedActivation.contains(id)) {
        return foreground == id;
    }
    const DesktopWindow copy = *w;
    removeWindow(id);
    stack.prepend(copy);
    foreground = id;
    return true;
}

void FakeDesktopModel::restack(const QList<quint64>& topFirst)
{
    restacks << topFirst;
    QList<DesktopWindow> placed;
    for (quint64 id : topFirst) {
        if (DesktopWindow* w = find(id)) {
            placed << *w;
            removeWindow(id);
        }
    }
    stack = placed + stack;
}

quint32 FakeDesktopModel::windowThread(quint64 id)
{
    return threads.value(id, 0);
}

FakeDesktopModel::GuiThreadInfo FakeDesktopModel::guiThreadInfo(quint32 thread)
{
    if (thread == 0) {
        thread = threads.value(foreground, 0);
    }
    return threadInfo.value(thread);
}

void FakeDesktopModel::closeMenusOfForeground()
{
    const quint32 thread = threads.value(foreground, 0);
    if (threadInfo.contains(thread)) {
        threadInfo[thread].inMenuMode = false;
    }
}

bool FakeDesktopModel::sendEscape()
{
    ++escapes;
    if (escapeWorks && escapeClosesMenus) {
        closeMenusOfForeground();
    }
    return escapeWorks;
}

bool FakeDesktopModel::cancelMode(quint64 window)
{
    cancelModes << window;
    if (cancelModeWorks) {
        closeMenusOfForeground();
    }
    return cancelModeWorks;
}

bool FakeDesktopModel::scrollAtCursor(Qt::Orientation orientation, int delta)
{
    wheels << Wheel{true, orientation, delta, 0, {}};
    return true;
}

bool FakeDesktopModel::postWheel(quint64 window, const QPoint& screenPos, int delta)
{
    wheels << Wheel{false, Qt::Vertical, delta, window, screenPos};
    return true;
}

QColor FakeDesktopModel::pixelColor(const QPoint& screenPos)
{
    return pixels ? pixels(screenPos) : QColor();
}

} // namespace velmo::test

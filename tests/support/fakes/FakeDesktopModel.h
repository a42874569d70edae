#pragma once

#include "platform/desktop/DesktopModel.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace velmo::test {

// A desktop that a test writes down: windows topmost first, who is in front, which processes
// have a menu open. It follows the requests it gets (activation raises, restacking reorders,
// Escape closes menus) and records them.
class FakeDesktopModel : public velmo::platform::DesktopModel
{
public:
    using DesktopWindow = velmo::platform::DesktopWindow;
    using GuiThreadInfo = velmo::platform::GuiThreadInfo;

    struct Wheel
    {
        bool atCursor = false;
        Qt::Orientation orientation = Qt::Vertical;
        int delta = 0;
        quint64 window = 0;
        QPoint pos;
    };

    FakeDesktopModel();
    ~FakeDesktopModel() override;

    // Puts the window on top of the stack (replacing one with the same id).
    DesktopWindow& addWindow(quint64 id, const QRect& frame, quint32 thread = 0);
    DesktopWindow* find(quint64 id);
    void removeWindow(quint64 id);
    QList<quint64> stackIds() const;

    // Installs itself as the desktop model for the fake's lifetime.
    void install();

    QList<DesktopWindow> stack; // topmost first
    quint64 foreground = 0;
    QHash<quint64, quint64> owners;  // window -> owner window
    QHash<quint64, quint32> threads; // window -> owning thread
    QHash<quint32, GuiThreadInfo> threadInfo;
    QSet<quint64> refuseRequestedActivation; // asking fails for these, forcing works
    bool escapeWorks = true;                 // sendEscape() answers this and closes menus
    bool escapeClosesMenus = true;
    bool cancelModeWorks = false;
    std::function<QColor(const QPoint&)> pixels;

    QList<std::pair<quint64, Activation>> activations;
    QList<QList<quint64>> restacks;
    QList<Wheel> wheels;
    int escapes = 0;
    QList<quint64> cancelModes;

    QList<DesktopWindow> windows() override;
    std::optional<DesktopWindow> window(quint64 id) override;
    quint64 windowAt(const QPoint& screenPos) override;
    quint64 foregroundWindow() override;
    quint64 rootOwner(quint64 id) override;
    bool activate(quint64 id, Activation how) override;
    void restack(const QList<quint64>& topFirst) override;
    quint32 windowThread(quint64 id) override;
    GuiThreadInfo guiThreadInfo(quint32 thread) override;
    bool sendEscape() override;
    bool cancelMode(quint64 window) override;
    bool scrollAtCursor(Qt::Orientation orientation, int delta) override;
    bool postWheel(quint64 window, const QPoint& screenPos, int delta) override;
    QColor pixelColor(const QPoint& screenPos) override;

private:
    void closeMenusOfForeground();

    bool m_installed = false;
};

} // namespace velmo::test

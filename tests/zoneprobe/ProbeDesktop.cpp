#include "ProbeDesktop.h"

#include "platform/desktop/JuxWindowNotify.h"

void ProbeDesktop::SetUp()
{
    desktop.install();
    tree.install();
    a11y.install();
    setProbeScreensForTest(QList<ProbeScreen>{{screenArea(), screenArea()}});
    setForeground(0);
}

void ProbeDesktop::TearDown()
{
    setProbeScreensForTest(std::nullopt);
}

velmo::platform::DesktopWindow& ProbeDesktop::addWindow(quint64 id, const QRect& frame,
                                                        const QString& program)
{
    tree.add(id, frame);
    auto& w = desktop.addWindow(id, frame);
    w.pid = qint64(id) + 10000;
    w.processPath = program.isEmpty() ? QString() : QStringLiteral("/usr/bin/") + program;
    w.title = QStringLiteral("Window %1").arg(id);
    return w;
}

void ProbeDesktop::addRoot(quint64 window, const QString& path, const QRect& rect)
{
    a11y.addRoot(window, path, rect);
}

void ProbeDesktop::setForeground(quint64 window)
{
    desktop.foreground = window;
    JuxWindowNotify::instance()->refreshActiveWindow();
}

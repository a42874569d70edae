#include "DesktopBarTestSupport.h"

#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace desktopbartest {

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

double screenRatio()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
}

int scaled(double logical, double ratio)
{
    return static_cast<int>(logical * ratio);
}

DesktopBarAction action(const QString& key, const QString& script)
{
    DesktopBarAction record;
    record.key = key;
    record.name = key;
    record.script = script.isEmpty() ? QStringLiteral("run('%1')").arg(key) : script;
    record.icon = QString(QChar(0xE69C));
    record.toolTip = QStringLiteral("tip of ") + key;
    return record;
}

QList<DesktopBarAction> catalogue(const QStringList& keys)
{
    QList<DesktopBarAction> list;
    for (const QString& key : keys) {
        list.append(action(key));
    }
    return list;
}

QStringList keysOf(const QList<DesktopBarAction>& actions)
{
    QStringList keys;
    for (const DesktopBarAction& record : actions) {
        keys << record.key;
    }
    return keys;
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendMouseAt(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendEnter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

ScreenDpi::ScreenDpi(double dpi)
    : m_screen(QGuiApplication::primaryScreen()), m_saved(m_screen->logicalDotsPerInch())
{
    set(dpi);
}

ScreenDpi::~ScreenDpi()
{
    set(m_saved);
}

void ScreenDpi::set(double dpi)
{
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(m_screen, dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

ScopedLocalStore::ScopedLocalStore()
{
    LocalStorage.init(path());
}

} // namespace desktopbartest

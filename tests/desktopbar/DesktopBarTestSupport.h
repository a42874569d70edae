#pragma once

#include "desktopbar/DesktopBarKeyLists.h"
#include "support/StoreFolder.h"

#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

namespace desktopbartest {

// The available area of the primary screen and its pixel ratio (logical DPI / 96).
QRect availableArea();
double screenRatio();
// A length in logical pixels at a ratio (the screen's by default), truncated.
int scaled(double logical, double ratio = screenRatio());

// A record with the key as its name and a glyph of the icon font.
DesktopBarAction action(const QString& key, const QString& script = QString());
QList<DesktopBarAction> catalogue(const QStringList& keys);
QStringList keysOf(const QList<DesktopBarAction>& actions);

// A left or right mouse event at a window-local point, delivered as the window system would.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons);
// The same at a global point (for windows that move while the button is held).
void sendMouseAt(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                 Qt::MouseButtons buttons);
void sendEnter(QWidget* widget);
void sendLeave(QWidget* widget);

// The screen's DPI as the platform plug-in reports a change, put back when the object goes.
class ScreenDpi
{
public:
    explicit ScreenDpi(double dpi);
    ~ScreenDpi();

private:
    void set(double dpi);
    QScreen* m_screen;
    double m_saved;
};

// The local key store on a file of the test's own, opened for the fixture's life.
class ScopedLocalStore
{
public:
    ScopedLocalStore();
    QString path() const { return m_dir.filePath(QStringLiteral("LocalStorage.data")); }

private:
    velmo::test::StoreFolder m_dir;
};

} // namespace desktopbartest

#pragma once

#include "style/JuxStyleGlobal.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;
class QWindow;

// Tells a window that fits itself to its screen when that fit is out of date: the screen's size,
// work area or dots per inch changed while the window is shown, or the window went to another
// screen. A mode change brings several of these at once; they come as one signal after them all.
class JUXSTYLE_EXPORT ScreenChangeWatch : public QObject
{
    Q_OBJECT
public:
    explicit ScreenChangeWatch(QWidget* window);

signals:
    void sigScreenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindWindow();
    void bindScreen(QScreen* screen);
    void schedule();

    QWidget* mWindow;
    QPointer<QWindow> mHandle;
    QMetaObject::Connection mWindowScreen;
    QList<QMetaObject::Connection> mScreen;
    bool mScheduled = false;
};

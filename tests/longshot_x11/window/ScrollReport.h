#pragma once

// What the windows a long shot scrolls tell the test on stdout: once the window manager has
// placed the window (it stays put) and it is on the screen, its id and the view's place in the
// window (x y width height); then "at N" at every scroll and "end" when the view has reached the
// end. Where the window manager put the window the test reads from the server (xwininfo).
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

inline void reportScrolling(QWidget* window, QAbstractScrollArea* area, Qt::Orientation scrolling)
{
    auto* poll = new QTimer(window);
    auto settled = std::make_shared<int>(0);
    auto last = std::make_shared<QPoint>();
    QObject::connect(poll, &QTimer::timeout, window, [=] {
        const QPoint now = window->mapToGlobal(QPoint(0, 0));
        const bool exposed = window->windowHandle() && window->windowHandle()->isExposed();
        *settled = now == *last && exposed ? *settled + 1 : 0;
        *last = now;
        if (*settled < 5) {
            return;
        }
        poll->stop();
        const QPoint view = area->viewport()->mapTo(window, QPoint(0, 0));
        QTextStream(stdout) << window->winId() << ' ' << view.x() << ' ' << view.y() << ' '
                            << area->viewport()->width() << ' ' << area->viewport()->height() << Qt::endl;
    });
    poll->start(100);
    QScrollBar* bar = scrolling == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar](int value) {
        QTextStream out(stdout);
        out << "at " << value << Qt::endl;
        if (value == bar->maximum()) {
            out << "end" << Qt::endl;
        }
    });
}

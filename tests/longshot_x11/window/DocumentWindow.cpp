// Shows a header picture above a scroll area holding a document picture, frameless near x y, and
// prints its window id and the view's place in the window once it is on screen, then "at N" at every
// scroll and "end" when the view has reached the document's end.
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7) {
        return 2;
    }
    const QPixmap header(args.at(1));
    const QPixmap document(args.at(2));
    const bool horizontal = args.at(6) == QLatin1String("h");
    QWidget window(nullptr, Qt::FramelessWindowHint);
    // Vertical: the header above the view; horizontal: beside it, on the left.
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(&window))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(&window));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QLabel(&window);
    top->setPixmap(header);
    top->setFixedSize(header.size());
    layout->addWidget(top);
    auto* area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QLabel;
    page->setPixmap(document);
    page->setFixedSize(document.size());
    area->setWidget(page);
    const int viewLength = args.at(5).toInt();
    if (horizontal) {
        area->setFixedSize(viewLength, document.height());
        area->horizontalScrollBar()->setSingleStep(40);
    } else {
        area->setFixedSize(document.width(), viewLength);
        area->verticalScrollBar()->setSingleStep(40);
    }
    layout->addWidget(area);
    window.move(args.at(3).toInt(), args.at(4).toInt());
    window.show();
    // Report once the window manager has placed the window (it stays put) and it is on screen.
    QTimer poll;
    int settled = 0;
    QPoint last;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QPoint now = top->mapToGlobal(QPoint(0, 0));
        const bool exposed = window.windowHandle() && window.windowHandle()->isExposed();
        settled = now == last && exposed ? settled + 1 : 0;
        last = now;
        if (settled < 5) {
            return;
        }
        poll.stop();
        QTextStream out(stdout);
        // Where the window manager put the window the test reads from the server (xwininfo).
        const QPoint view = area->viewport()->mapTo(&window, QPoint(0, 0));
        out << window.winId() << ' ' << view.x() << ' ' << view.y() << ' ' << area->viewport()->width() << ' '
            << area->viewport()->height() << Qt::endl;
    });
    poll.start(100);
    QScrollBar* bar = horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, [bar](int value) {
        QTextStream out(stdout);
        out << "at " << value << Qt::endl;
        if (value == bar->maximum()) {
            out << "end" << Qt::endl;
        }
    });
    return app.exec();
}

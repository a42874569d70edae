// Shows a header picture above a scroll area holding a document picture, frameless near x y, and
// reports on stdout as ScrollReport.h says.
#include "ScrollReport.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QVBoxLayout>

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
    reportScrolling(&window, area, horizontal ? Qt::Horizontal : Qt::Vertical);
    return app.exec();
}

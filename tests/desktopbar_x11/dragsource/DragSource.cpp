// A program that drags something as a file manager or a browser would: it shows a window and,
// on a left press in it, starts a drag of what its argument names ("file:<path>" as a URL,
// "text:<text>" as plain text, "other" as data of a type nobody takes), offering only a copy, or
// with a second argument "move" a copy or a move and preferring the move, as file managers do
// (the move first in the actions it offers), then prints "drop=N"
// (the Qt::DropAction the target took, 0 when none) and quits a second later. While dragging it
// prints "action=N" on its error output whenever the action the target under the pointer would
// take changes, so a test releases the button once the target has said it takes the drop; it
// prints "dragging" there as the drag begins.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Source : public QWidget
{
public:
    Source(QString what, bool move) : m_what(std::move(what)), m_move(move)
    {
        setWindowTitle(QStringLiteral("velmo drag source"));
        resize(160, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(200, 120, 40)); }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        auto* data = new QMimeData();
        if (m_what.startsWith(QLatin1String("file:"))) {
            data->setUrls({QUrl::fromLocalFile(m_what.mid(5))});
        } else if (m_what.startsWith(QLatin1String("text:"))) {
            data->setText(m_what.mid(5));
        } else {
            data->setData(QStringLiteral("application/x-velmo-test-other"), QByteArray("x"));
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) {
            std::fprintf(stderr, "action=%d\n", int(action));
            std::fflush(stderr);
        });
        std::fprintf(stderr, "dragging\n");
        std::fflush(stderr);
        const Qt::DropAction action =
            m_move ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction) : drag->exec(Qt::CopyAction);
        std::printf("drop=%d\n", int(action));
        std::fflush(stdout);
        // The target fetches the data after the drop: stay as a real source program would.
        QTimer::singleShot(1000, qApp, &QApplication::quit);
    }

private:
    QString m_what;
    bool m_move = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Source source(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("other"),
                  argc > 2 && QByteArray(argv[2]) == "move");
    source.move(100, 100);
    source.show();
    return app.exec();
}

// Shows one window at the geometry and with the title given on the command line, prints its
// window id once it is shown and runs until it is ended.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoProbeTarget"));
    const QStringList args = QApplication::arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: zoneprobe_target_window x y width height title [button]\n");
        return 2;
    }
    QWidget window;
    window.setWindowTitle(args.at(5));
    window.setGeometry(args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt());
    // With a sixth argument the window holds one button at (20, 30), 120 x 40.
    if (args.size() > 6) {
        auto* button = new QPushButton(args.at(6), &window);
        button->setGeometry(20, 30, 120, 40);
    }
    window.show();
    // The test waits for the window manager's frame itself; the id is all it needs from here.
    std::printf("%llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    return QApplication::exec();
}

// Prints the element that the probe finds at the point given on the command line ("x,y wxh").
// A process of its own, so that a test can hand it a session bus of the test's choosing: the
// session bus of a process is fixed once it is first used.
#include "zoneprobe/ZoneProbe.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zoneprobe_point_probe x y\n");
        return 2;
    }
    ZoneProbeParams params;
    params.area = QRect(0, 0, 4000, 4000);
    params.onlyWindow = false;
    ZoneProbe probe(params);
    const QRect r = probe.GetWinRectByPoint(QPoint(args.at(1).toInt(), args.at(2).toInt()));
    std::printf("%d,%d %dx%d\n", r.x(), r.y(), r.width(), r.height());
    return 0;
}

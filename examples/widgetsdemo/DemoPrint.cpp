#include "DemoPrint.h"

#include <QString>
#include <QWidget>

#include <cstdio>

void demoSay(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

void demoPrintGeometry(const QString& name, const QWidget* widget)
{
    const QRect g(widget->mapToGlobal(QPoint()), widget->size());
    demoSay(QStringLiteral("geometry %1 %2 %3 %4 %5")
                .arg(name)
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height()));
}

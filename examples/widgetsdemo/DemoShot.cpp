#include "DemoShot.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void scheduleScreenShot(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    const int shotIndex = args.indexOf(QStringLiteral("--shot"));
    if (shotIndex > 0 && shotIndex + 1 < args.size()) {
        const QString path = args.at(shotIndex + 1);
        QTimer::singleShot(1200, &app, [path] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(path);
            QApplication::quit();
        });
    }
}

void schedulePageShot(QApplication& app, QWidget& page)
{
    const QStringList args = QCoreApplication::arguments();
    const int shotIndex = args.indexOf(QStringLiteral("--shot"));
    if (shotIndex > 0 && shotIndex + 1 < args.size()) {
        const QString path = args.at(shotIndex + 1);
        QTimer::singleShot(1000, &app, [path, &page] {
            page.grab().save(path);
            QApplication::quit();
        });
    }
}

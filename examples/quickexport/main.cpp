// Shows the quick recording's export progress dialog and saves the screen to a PNG:
//
//   velmo_quickexport_demo [--dark] <picture.png>
#include "recording/QuickExportProgressDialog.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    if (args.size() != 1) {
        qCritical("usage: velmo_quickexport_demo [--dark] <picture.png>");
        return 2;
    }
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Recording"));
    owner.setGeometry(200, 150, 800, 450);
    owner.show();
    auto* dialog = new QuickExportProgressDialog(&owner);
    dialog->show();
    dialog->setProgress(62, QStringLiteral("Merging video and audio"));
    QTimer::singleShot(1500, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(args.at(0));
        app.quit();
    });
    return app.exec();
}

// Shows the recording playback window over a recording folder and saves the screen to a PNG:
//
//   velmo_playwindow_demo [--dark] <recording folder> <picture.png>
#include "platform/kits/VelmoIcon.h"
#include "recording/ScreenPlaybackWindow.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    if (args.size() != 2) {
        qCritical("usage: velmo_playwindow_demo [--dark] <recording folder> <picture.png>");
        return 2;
    }
    QTemporaryDir store;
    LocalStorage.init(store.filePath(QStringLiteral("LocalStorage.data")));
    JuxScreenManager::init({});
    VelmoIcon::ensureFontLoaded();
    JuxStyleTheme::instance()->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    auto* window = new ScreenPlaybackWindow(args.at(0), QRect(200, 150, 480, 270), 2);
    QTimer::singleShot(2000, [&] {
        QApplication::primaryScreen()->grabWindow(0).save(args.at(1));
        delete window;
        app.quit();
    });
    return app.exec();
}

// systemutils_fake_filemanager <bus address> <output file>
#include "FileManagerObject.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: systemutils_fake_filemanager <bus address> <output file>\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(args.at(1), QStringLiteral("fake-file-manager"));
    FileManagerObject object(args.at(2));
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &object,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1"))) {
        std::fprintf(stderr, "cannot offer the file manager on the bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// Opens one image file in the image edit window and keeps it open until killed: the program's
// side of bench_imageedit's opening race, started as a process as `ksnip -e` is.
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmo_imageedit_open <image file> <data folder>\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(data);
    setAppRootFolder(data);
    LocalStorage.init(data + QStringLiteral("/LocalStorage.data"));
    initMarkEdit();
    const QImage image = ImageEditImageOps::readImageFile(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "velmo_imageedit_open: the image does not load\n");
        return 1;
    }
    new ImageEditWindow(image);
    return app.exec();
}

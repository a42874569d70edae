// Opens one image file in the image edit window and keeps it open until killed: the program's
// side of bench_imageedit's opening race, started as a process as `ksnip -e` is. The file is read
// on a thread of its own while the window is built.
#include "base/ProcessHeap.h"
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditImageOps.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <future>

int main(int argc, char** argv)
{
    // The process set up as the program sets up its own (VelmoMain): one heap for every thread,
    // and no OpenGL for widgets, whose GLX integration loaded Mesa and LLVM at the first window.
    ProcessHeap::configure();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // Made before the reading thread starts, so that Qt takes this thread for the main one.
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmo_imageedit_open <image file> <data folder>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::future<QImage> reading =
        std::async(std::launch::async, [path]() { return ImageEditImageOps::readImageFile(path); });
    const QString data = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(data);
    setAppRootFolder(data);
    LocalStorage.init(data + QStringLiteral("/LocalStorage.data"));
    initMarkEdit();
    auto* window = new ImageEditWindow();
    const QImage image = reading.get();
    if (image.isNull() || !window->showImage(image)) {
        std::fprintf(stderr, "velmo_imageedit_open: the image does not load\n");
        delete window;
        return 1;
    }
    return app.exec();
}

// Records numbered pictures into a fragmented MP4 (the screen track's settings) until it is
// killed; the test kills it with SIGKILL to leave a file as an interrupted recording does.
// Arguments: output path, picture width, height, and optionally the number of pictures to give
// before standing still (a still screen) with fragments closed by time after that many ms.
#include "platform/media/avcodec/JuxAsyncEncoder.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 6) {
        return 2;
    }
    const int pictures = argc == 6 ? std::atoi(argv[4]) : 30 * 60;
    JuxAsyncEncoder::Params params;
    params.frameSize = QSize(std::atoi(argv[2]), std::atoi(argv[3]));
    params.outputPath = QString::fromLocal8Bit(argv[1]);
    params.frameRate = 30;
    params.quality = 90;
    params.workerCount = 0;
    params.keyframeInterval = 10;
    params.framesPerFragment = 10;
    params.queueLimit = 4;
    params.fragmented = true;
    params.fragmentMaxMs = argc == 6 ? std::atoi(argv[5]) : 0;
    auto* encoder = new JuxAsyncEncoder(params);
    if (!encoder->isValid()) {
        return 1;
    }
    QImage image(params.frameSize, QImage::Format_ARGB32_Premultiplied);
    // Never closes by itself: after a minute it leaves without completing the file.
    for (int i = 0; i < pictures;) {
        if (encoder->isBusy()) {
            QThread::msleep(1);
            continue;
        }
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
        encoder->addFrame(i, image);
        ++i;
        QThread::msleep(20);
    }
    if (pictures < 30 * 60) {
        QThread::sleep(60);
    }
    std::_Exit(3);
}

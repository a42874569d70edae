#pragma once

// What the codec benchmarks share: a changing desktop-like picture and the CPU time spent.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace velmo::bench {

// Flat panels, text-like stripes and a window that moves each frame `i`.
inline QImage screenPicture(QSize size, int i)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 238, 242));
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), 40, QColor(40, 44, 52));
    for (int line = 0; line < 40; ++line) {
        painter.fillRect(80, 80 + line * 22, 300 + (line * 97 + i * 13) % 900, 8, QColor(60, 60, 60));
    }
    painter.fillRect(200 + i * 12, 300 + (i % 20) * 5, 640, 400, QColor::fromHsv((i * 7) % 360, 120, 230));
    return image;
}

// `count` such pictures in memory and, one after the other as raw BGRA, in a file for the
// programs they are compared with.
struct ScreenPictures
{
    ScreenPictures(QSize size, int count)
    {
        QFile raw(dir.filePath(QStringLiteral("frames.bgra")));
        raw.open(QIODevice::WriteOnly);
        for (int i = 0; i < count; ++i) {
            images.append(screenPicture(size, i));
            raw.write(reinterpret_cast<const char*>(images.last().constBits()), images.last().sizeInBytes());
        }
        rawPath = raw.fileName();
    }
    QTemporaryDir dir;
    QList<QImage> images;
    QString rawPath;
};

// User and system CPU seconds of RUSAGE_SELF or RUSAGE_CHILDREN.
inline double cpuSeconds(int who)
{
    rusage usage = {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace velmo::bench

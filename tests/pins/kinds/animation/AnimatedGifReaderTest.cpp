// The animated pin's GIF reader against Qt's own reader on files ImageMagick writes: the same
// frames pixel for pixel (whole frames, optimised frames with transparency and disposal,
// interlacing, local colour tables, noise that fills the compression table), the same delays and
// loop count, and damaged files that end early.
#include "pins/kinds/animation/AnimatedGifReader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Palette PNG frames (ImageMagick then reduces no colours): noise over all 256 indices, or a
// square on a plain ground that moves from frame to frame.
QStringList writeFrames(const QTemporaryDir& dir, int frames, bool noise)
{
    QStringList files;
    QRandomGenerator rng(7);
    for (int f = 0; f < frames; ++f) {
        QImage image(96, 64, QImage::Format_Indexed8);
        QVector<QRgb> colours;
        for (int i = 0; i < 256; ++i) {
            colours << qRgb((i * 37 + f * 11) & 255, (i * 91) & 255, (i * 13 + f * 50) & 255);
        }
        image.setColorTable(noise ? colours : QVector<QRgb>{qRgb(240, 240, 230), qRgb(200, 30, 30)});
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inSquare = x >= 10 + f * 12 && x < 34 + f * 12 && y >= 8 + f * 6 && y < 30 + f * 6;
                image.setPixel(x, y, noise ? uint(rng.bounded(256)) : uint(inSquare ? 1 : 0));
            }
        }
        files << dir.filePath(QStringLiteral("frame%1.png").arg(f));
        EXPECT_TRUE(image.save(files.last()));
    }
    return files;
}

// A square and a round spot on transparency, for frames smaller than the canvas.
QStringList writeSpots(const QTemporaryDir& dir)
{
    QImage square(24, 22, QImage::Format_ARGB32);
    square.fill(qRgb(200, 30, 30));
    QImage spot(24, 22, QImage::Format_ARGB32);
    spot.fill(Qt::transparent);
    for (int y = 0; y < spot.height(); ++y) {
        for (int x = 0; x < spot.width(); ++x) {
            if ((x - 12) * (x - 12) + (y - 11) * (y - 11) < 64) {
                spot.setPixel(x, y, qRgb(30, 30, 200));
            }
        }
    }
    const QStringList files{dir.filePath(QStringLiteral("square.png")), dir.filePath(QStringLiteral("spot.png"))};
    EXPECT_TRUE(square.save(files[0]));
    EXPECT_TRUE(spot.save(files[1]));
    return files;
}

// The first full frame, then spots placed on the canvas with a disposal. Areas restored to the
// background are given transparent spots only: without transparency Qt's reader takes the
// background colour from the frame's own table (see AnimatedGifReader).
QStringList placedSpots(const QString& first, const QStringList& spots, const QString& disposal)
{
    const QString& opaque = disposal == QLatin1String("Background") ? spots[1] : spots[0];
    return {first,
            QStringLiteral("-dispose"), disposal,
            QStringLiteral("-page"), QStringLiteral("96x64+10+8"), opaque,
            QStringLiteral("-page"), QStringLiteral("96x64+40+20"), spots[1],
            QStringLiteral("-page"), QStringLiteral("96x64+60+30"), opaque,
            QStringLiteral("-page"), QStringLiteral("96x64+5+40"), spots[1]};
}

QString makeGif(const QTemporaryDir& dir, const QString& name, const QStringList& frames, const QStringList& options)
{
    const QString out = dir.filePath(name);
    QStringList args{QStringLiteral("-delay"), QStringLiteral("7")};
    args << frames << options << QStringLiteral("GIF:") + out;
    EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), args), 0) << args.join(' ').toStdString();
    return out;
}

struct Frame
{
    QImage image;
    int delayMs = 0;
};

QList<Frame> qtFrames(const QString& path, int* loopCount)
{
    QImageReader reader(path);
    QList<Frame> frames;
    for (;;) {
        Frame frame;
        frame.image = reader.read();
        if (frame.image.isNull()) {
            break;
        }
        frame.delayMs = reader.nextImageDelay();
        frames << frame;
    }
    *loopCount = reader.loopCount();
    return frames;
}

// Empty when the two show the same pixels, else the first that differs.
std::string difference(const QImage& ours, const QImage& qts)
{
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = qts.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size()) {
        return "size differs";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("at %1,%2 ours %3 Qt's %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .toStdString();
            }
        }
    }
    return {};
}

} // namespace

TEST(AnimatedGifReader, FramesAreQtsFramesPixelForPixel)
{
    QTemporaryDir dir;
    const QStringList noise = writeFrames(dir, 3, true);
    const QStringList squares = writeFrames(dir, 5, false);
    const QStringList spots = writeSpots(dir);
    struct Case
    {
        const char* name;
        QStringList frames;
        QStringList options;
        int frameCount;
    };
    const Case cases[] = {
        {"whole noisy frames", noise, {QStringLiteral("-loop"), QStringLiteral("0")}, 3},
        {"interlaced", noise, {QStringLiteral("-interlace"), QStringLiteral("GIF"), QStringLiteral("-loop"), QStringLiteral("3")}, 3},
        {"optimised with transparency", squares, {QStringLiteral("-layers"), QStringLiteral("OptimizeTransparency")}, 5},
        {"optimised frames", squares, {QStringLiteral("-layers"), QStringLiteral("Optimize")}, 5},
        {"background disposal", placedSpots(squares[0], spots, QStringLiteral("Background")), {}, 5},
        {"previous disposal", placedSpots(squares[0], spots, QStringLiteral("Previous")), {}, 5},
        {"no disposal", placedSpots(squares[0], spots, QStringLiteral("None")), {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeGif(dir, QStringLiteral("case.gif"), c.frames, c.options);
        int qtLoops = 0;
        const QList<Frame> expected = qtFrames(path, &qtLoops);
        ASSERT_EQ(expected.size(), c.frameCount);
        AnimatedGifReader reader;
        ASSERT_TRUE(reader.open(path)) << reader.errorString().toStdString();
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < expected.size(); ++i) {
                QImage image;
                int delay = -1;
                ASSERT_TRUE(reader.readFrame(&image, &delay)) << i << " " << reader.errorString().toStdString();
                EXPECT_EQ(difference(image, expected[i].image), "") << "frame " << i << " pass " << pass;
                EXPECT_EQ(delay, expected[i].delayMs) << i;
            }
            QImage past;
            int delay = 0;
            EXPECT_FALSE(reader.readFrame(&past, &delay));
            EXPECT_EQ(reader.loopCount(), qtLoops);
            reader.reset();
        }
    }
}

TEST(AnimatedGifReader, DamagedFilesEndEarlyAndOthersAreRefused)
{
    QTemporaryDir dir;
    const QString path = makeGif(dir, QStringLiteral("whole.gif"), writeFrames(dir, 3, true), {});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // Cut in the middle of the second frame's data: the first frame reads, the second shows
    // what arrived, the third does not exist.
    AnimatedGifReader reader;
    ASSERT_TRUE(reader.openData(whole.left(whole.size() * 5 / 10)));
    QImage image;
    int delay = 0;
    int frames = 0;
    while (frames < 10 && reader.readFrame(&image, &delay)) {
        EXPECT_EQ(image.size(), QSize(96, 64));
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 2);
    EXPECT_FALSE(reader.errorString().isEmpty());

    for (const QByteArray& bad : {QByteArray(), QByteArray("GIF89a"), QByteArray("PNG not a gif at all"),
                                  // A canvas of 65535 x 65535 declared in the header.
                                  QByteArray("GIF89a\xff\xff\xff\xff\x00\x00\x00;", 14)}) {
        AnimatedGifReader refused;
        EXPECT_FALSE(refused.openData(bad)) << bad.toHex().toStdString();
        EXPECT_FALSE(refused.isValid());
        EXPECT_FALSE(refused.readFrame(&image, &delay));
    }
}

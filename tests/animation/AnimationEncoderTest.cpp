// The animation encoders: the frame rate each format writes, what the files hold as the usual
// tools read them (codec, pictures, their lengths and colours), and that nothing but a completed
// file ever reaches the target.
#include "AnimationFiles.h"
#include "AvTestSupport.h"

#include "support/GlobalPoolHold.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numeric>

namespace {

using Format = JuxAnimationEncoder::Format;
using animtest::Animation;

const Format kFormats[] = {Format::Gif, Format::Apng, Format::WebP};

QString nameOf(Format format)
{
    return QString::fromLatin1(animtest::suffix(format));
}

// A private folder and the file to write in it, named for the format.
struct Target
{
    explicit Target(Format format) : path(dir.filePath(QStringLiteral("out.") + nameOf(format))) {}
    QStringList files() const { return animtest::filesIn(dir.path()); }

    QTemporaryDir dir;
    QString path;
};

TEST(AnimationFrameRate, EachFormatWritesARateItCanHold)
{
    const struct
    {
        Format format;
        int requested;
        int written;
    } cases[] = {
        {Format::Gif, 60, 50}, {Format::Gif, 50, 50},      {Format::Gif, 25, 25}, {Format::Gif, 0, 1},
        {Format::Gif, -3, 1},  {Format::Apng, 60, 60},     {Format::Apng, 0, 1},  {Format::WebP, 120, 120},
        {Format::WebP, 0, 1},  {Format::WebP, 5000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.format).toStdString() + " " + std::to_string(c.requested));
        EXPECT_EQ(JuxAnimationEncoder::effectiveFrameRate(c.format, c.requested), c.written);
        QTemporaryDir dir;
        auto encoder =
            animtest::makeEncoder(c.format, QSize(8, 8), dir.filePath(QStringLiteral("a")), c.requested);
        EXPECT_EQ(encoder->frameRate(), c.written);
    }
}

// Four pictures, every pixel changing from one to the next, the third held for two periods.
struct Written
{
    QList<QPair<QColor, QColor>> colours{{QColor(220, 30, 30), QColor(30, 30, 220)},
                                         {QColor(30, 200, 40), QColor(240, 240, 240)},
                                         {QColor(20, 20, 20), QColor(250, 200, 0)},
                                         {QColor(130, 60, 200), QColor(0, 160, 160)}};
    QList<quint64> indices{0, 1, 2, 4};
};

struct FormatCase
{
    Format format;
    int fps;
    QString codec;
    QList<int> durationsMs;
    QString frameRate; // as ffprobe reads it
    int tolerance;     // of the decoded colours
};

TEST(AnimationFiles, TheToolsReadThePicturesTheirLengthsAndColours)
{
    const QSize size(64, 48);
    const FormatCase cases[] = {
        {Format::Gif, 25, "gif", {40, 40, 80, 40}, "25/1", 12},
        // Asked at 60 fps, a GIF shows each picture for 2/100 s: 50 fps.
        {Format::Gif, 60, "gif", {20, 20, 40, 20}, "50/1", 12},
        {Format::Gif, 0, "gif", {1000, 1000, 2000, 1000}, "1/1", 12},
        {Format::Apng, 25, "apng", {40, 40, 80, 40}, "25/1", 0},
        {Format::Apng, 60, "apng", {17, 17, 33, 17}, "60/1", 0},
        {Format::WebP, 25, "webp", {40, 40, 80, 40}, "", 10},
        {Format::WebP, 0, "webp", {1000, 1000, 2000, 1000}, "", 10},
    };
    const Written written;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.codec.toStdString() + " at " + std::to_string(c.fps));
        const Target target(c.format);
        const QString& path = target.path;
        auto encoder = animtest::makeEncoder(c.format, size, path, c.fps, 85);
        ASSERT_TRUE(encoder->isValid()) << encoder->errorString().toStdString();
        for (int i = 0; i < written.colours.size(); ++i) {
            ASSERT_TRUE(
                encoder->addFrame(written.indices[i], animtest::twoColours(size, written.colours[i].first,
                                                                           written.colours[i].second)));
        }
        ASSERT_TRUE(encoder->close()) << encoder->errorString().toStdString();
        EXPECT_EQ(target.files(), QStringList{QStringLiteral("out.") + nameOf(c.format)});

        const Animation read = animtest::readAnimation(c.format, path);
        EXPECT_EQ(read.codec, c.codec);
        EXPECT_TRUE(read.errors.isEmpty()) << read.errors.toStdString();
        EXPECT_EQ(read.frames, 4);
        EXPECT_EQ(read.loops, 0); // played for ever
        EXPECT_EQ(read.durationsMs, c.durationsMs);
        EXPECT_EQ(read.frameRate, c.frameRate);
        ASSERT_EQ(read.pictures.size(), 4) << read.errors.toStdString();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const QImage& picture = read.pictures[i];
            ASSERT_EQ(picture.size(), size);
            const QColor left = picture.pixelColor(size.width() / 4, size.height() / 2);
            const QColor right = picture.pixelColor(size.width() * 3 / 4, size.height() / 2);
            EXPECT_TRUE(animtest::near(left, written.colours[i].first, c.tolerance))
                << left.name().toStdString();
            EXPECT_TRUE(animtest::near(right, written.colours[i].second, c.tolerance))
                << right.name().toStdString();
        }
    }
}

TEST(AnimationFiles, APictureThatChangesOnlyInPartShowsWhole)
{
    // A block walks over a still backdrop: the formats store only what changed, and what is
    // shown must still be the whole picture.
    const QSize size(96, 64);
    for (const Format format : kFormats) {
        SCOPED_TRACE(nameOf(format).toStdString());
        const Target target(format);
        const QString& path = target.path;
        auto encoder = animtest::makeEncoder(format, size, path, 10, 90);
        for (int i = 0; i < 5; ++i) {
            QImage picture = animtest::twoColours(size, QColor(240, 240, 240), QColor(40, 80, 160));
            picture.setPixelColor(0, 0, QColor(0, 0, 0));
            for (int y = 24; y < 40; ++y) {
                for (int x = 8 + 16 * i; x < 24 + 16 * i; ++x) {
                    picture.setPixelColor(x, y, QColor(230, 20, 20));
                }
            }
            ASSERT_TRUE(encoder->addFrame(quint64(i), picture));
        }
        ASSERT_TRUE(encoder->close()) << encoder->errorString().toStdString();
        const Animation read = animtest::readAnimation(format, path);
        ASSERT_EQ(read.pictures.size(), 5) << read.errors.toStdString();
        const int tolerance = format == Format::Apng ? 0 : 16;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const QImage& p = read.pictures[i];
            EXPECT_TRUE(animtest::near(p.pixelColor(16 + 16 * i, 32), QColor(230, 20, 20), tolerance));
            // Where the block was one picture before, the backdrop is back.
            if (i > 0) {
                const QColor backdrop = 16 * i - 4 < 48 ? QColor(240, 240, 240) : QColor(40, 80, 160);
                EXPECT_TRUE(animtest::near(p.pixelColor(16 * i - 4, 32), backdrop, tolerance))
                    << p.pixelColor(16 * i - 4, 32).name().toStdString();
            }
            EXPECT_TRUE(animtest::near(p.pixelColor(80, 8), QColor(40, 80, 160), tolerance));
        }
    }
}

TEST(AnimationFiles, AnAnimationThatNeverChangesKeepsItsLength)
{
    // A recording of a still window: every picture equals the one before. However the format
    // stores that, the file is an animation that lasts as long as its pictures were shown.
    const QSize size(40, 30);
    struct Case
    {
        const char* name;
        int pictures;
        quint64 step; // frame periods between pictures
        int fps;
        int lengthMs;
    };
    const Case cases[] = {
        {"four seconds of pictures", 100, 1, 25, 4000},
        {"a held picture", 3, 20, 10, 4100},
        {"one picture", 1, 1, 25, 40},
    };
    for (const Format format : kFormats) {
        for (const Case& c : cases) {
            if (format == Format::Apng && c.pictures == 1) {
                // FFmpeg's APNG muxer writes a single picture as a plain PNG; no recording is
                // exported as APNG (the playback window offers MP4, GIF and WebP).
                continue;
            }
            SCOPED_TRACE(nameOf(format).toStdString() + ", " + c.name);
            const Target target(format);
            auto encoder = animtest::makeEncoder(format, size, target.path, c.fps, 80);
            ASSERT_TRUE(encoder->isValid()) << encoder->errorString().toStdString();
            const QImage still = animtest::twoColours(size, QColor(200, 200, 200), QColor(40, 90, 160));
            for (int i = 0; i < c.pictures; ++i) {
                ASSERT_TRUE(encoder->addFrame(quint64(i) * c.step, still));
            }
            ASSERT_TRUE(encoder->close()) << encoder->errorString().toStdString();
            const Animation read = animtest::readAnimation(format, target.path);
            EXPECT_TRUE(read.errors.isEmpty()) << read.errors.toStdString();
            EXPECT_GE(read.frames, 1);
            EXPECT_EQ(read.loops, 0) << "an animation, played for ever";
            ASSERT_EQ(read.durationsMs.size(), read.frames) << "every picture has its length";
            const int length = std::accumulate(read.durationsMs.begin(), read.durationsMs.end(), 0);
            // One period of a step's rounding on each picture at most (GIF holds hundredths).
            EXPECT_NEAR(length, c.lengthMs, 10 * read.frames);
            ASSERT_FALSE(read.pictures.isEmpty());
            EXPECT_TRUE(animtest::near(read.pictures.last().pixelColor(5, 15), QColor(200, 200, 200), 16));
        }
    }
}

TEST(AnimationFiles, ATransparentAreaNeverShowsTheEarlierPicture)
{
    // The formats store only what changed, over the previous picture: where a new picture is
    // transparent, the earlier red must not show through. Transparent pixels are written black.
    const QSize size(48, 32);
    for (const Format format : kFormats) {
        SCOPED_TRACE(nameOf(format).toStdString());
        const Target target(format);
        const QString& path = target.path;
        auto encoder = animtest::makeEncoder(format, size, path, 10, 90);
        ASSERT_TRUE(
            encoder->addFrame(0, animtest::twoColours(size, QColor(230, 20, 20), QColor(20, 20, 230))));
        ASSERT_TRUE(encoder->addFrame(1, animtest::twoColours(size, Qt::transparent, QColor(20, 230, 20))));
        ASSERT_TRUE(encoder->close());
        const Animation read = animtest::readAnimation(format, path);
        ASSERT_EQ(read.pictures.size(), 2) << read.errors.toStdString();
        const QColor left = read.pictures[1].pixelColor(12, 16);
        EXPECT_TRUE(animtest::near(left, Qt::black, 12)) << left.name().toStdString();
        EXPECT_TRUE(animtest::near(read.pictures[1].pixelColor(36, 16), QColor(20, 230, 20), 12));
    }
}

// Many colours: a hue sweep across, lightness down.
QImage colourful(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixelColor(x, y,
                                QColor::fromHsl(x * 359 / size.width(), 200, 40 + y * 180 / size.height()));
        }
    }
    return image;
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

TEST(AnimationQuality, TheQualityTradesFidelityWhereTheFormatIsLossy)
{
    const QSize size(96, 64);
    const QImage picture = colourful(size);
    const struct
    {
        Format format;
        int quality;
        int maxColours;       // in the decoded picture
        double maxDifference; // mean over the channels, 0 ... 255
    } cases[] = {
        // GIF: 32 colours at quality 0, 256 at 100 (one kept for transparency); dithering
        // adds noise to each pixel.
        {Format::Gif, 0, 32, 24.0},
        {Format::Gif, 100, 256, 10.0},
        // APNG is lossless at any quality.
        {Format::Apng, 0, 96 * 64, 0.0},
        {Format::Apng, 100, 96 * 64, 0.0},
        {Format::WebP, 100, 96 * 64, 3.0},
    };
    QMap<Format, double> differenceAtZero;
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.format).toStdString() + " quality " + std::to_string(c.quality));
        const Target target(c.format);
        auto encoder = animtest::makeEncoder(c.format, size, target.path, 25, c.quality);
        ASSERT_TRUE(encoder->addFrame(0, picture));
        ASSERT_TRUE(encoder->addFrame(1, picture.mirrored(true, false)));
        ASSERT_TRUE(encoder->close());
        const Animation read = animtest::readAnimation(c.format, target.path);
        ASSERT_EQ(read.pictures.size(), 2) << read.errors.toStdString();
        const QImage decoded = read.pictures[0].convertToFormat(QImage::Format_RGB32);
        EXPECT_LE(distinctColours(decoded), c.maxColours);
        const double difference = avtest::meanDifference(decoded, picture);
        EXPECT_LE(difference, c.maxDifference);
        if (c.quality == 0) {
            differenceAtZero[c.format] = difference;
        } else if (differenceAtZero.contains(c.format) && c.format == Format::Gif) {
            EXPECT_LT(difference, differenceAtZero[c.format]);
            EXPECT_GT(distinctColours(decoded), 32);
        }
    }
    // Lossy WebP at quality 0 differs more than at 100.
    const Target low(Format::WebP);
    auto encoder = animtest::makeEncoder(Format::WebP, size, low.path, 25, 0);
    ASSERT_TRUE(encoder->addFrame(0, picture));
    ASSERT_TRUE(encoder->addFrame(1, picture.mirrored(true, false)));
    ASSERT_TRUE(encoder->close());
    const Animation read = animtest::readAnimation(Format::WebP, low.path);
    ASSERT_EQ(read.pictures.size(), 2);
    EXPECT_GT(avtest::meanDifference(read.pictures[0], picture), 3.0);
}

enum class Ending
{
    Cancel,
    Destroy,
    FailedPicture,
};

TEST(AnimationTarget, AnEncodingThatDoesNotCompleteLeavesTheTargetAsItWas)
{
    const struct
    {
        const char* name;
        bool existing;
        Ending ending;
    } cases[] = {
        {"cancel over an existing file", true, Ending::Cancel},
        {"cancel with no file before", false, Ending::Cancel},
        {"destroyed unclosed over an existing file", true, Ending::Destroy},
        {"destroyed unclosed with no file before", false, Ending::Destroy},
    };
    const QSize size(32, 32);
    for (const Format format : kFormats) {
        for (const auto& c : cases) {
            SCOPED_TRACE(nameOf(format).toStdString() + ": " + c.name);
            const Target target(format);
            const QString& path = target.path;
            const QByteArray before("the file that was there");
            if (c.existing) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(before);
            }
            {
                auto encoder = animtest::makeEncoder(format, size, path, 25);
                ASSERT_TRUE(encoder->isValid());
                ASSERT_TRUE(encoder->addFrame(0, animtest::twoColours(size, Qt::red, Qt::blue)));
                ASSERT_TRUE(encoder->addFrame(1, animtest::twoColours(size, Qt::green, Qt::blue)));
                if (c.ending == Ending::Cancel) {
                    encoder->cancel();
                    EXPECT_FALSE(encoder->isValid());
                    EXPECT_FALSE(encoder->addFrame(2, animtest::twoColours(size, Qt::red, Qt::blue)));
                    EXPECT_FALSE(encoder->close());
                }
            }
            if (c.existing) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), before);
                EXPECT_EQ(target.files(), QStringList{QFileInfo(path).fileName()});
            } else {
                EXPECT_TRUE(target.files().isEmpty()) << target.files().join(' ').toStdString();
            }
        }
    }
}

TEST(AnimationTarget, ACompletedEncodingReplacesAnExistingFile)
{
    const QSize size(32, 32);
    for (const Format format : kFormats) {
        SCOPED_TRACE(nameOf(format).toStdString());
        const Target target(format);
        const QString& path = target.path;
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        auto encoder = animtest::makeEncoder(format, size, path, 25);
        ASSERT_TRUE(encoder->addFrame(0, animtest::twoColours(size, Qt::red, Qt::blue)));
        ASSERT_TRUE(encoder->close());
        // The new file's one picture (WebP shows it in two frames, to stay an animation).
        const Animation read = animtest::readAnimation(format, path);
        EXPECT_GE(read.frames, 1);
        ASSERT_FALSE(read.pictures.isEmpty());
        EXPECT_TRUE(animtest::near(read.pictures.last().pixelColor(8, 16), Qt::red, 16));
        EXPECT_EQ(target.files(), QStringList{QFileInfo(path).fileName()});
    }
}

TEST(AnimationRefusals, BadSettingsFailAtOnceAndWriteNothing)
{
    QTemporaryDir dir;
    QFile notAFolder(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const struct
    {
        const char* name;
        QSize size;
        QString path;
        const char* error;
    } cases[] = {
        {"empty size", QSize(0, 10), dir.filePath(QStringLiteral("a")), "Invalid frame size 0x10"},
        {"negative size", QSize(-4, 10), dir.filePath(QStringLiteral("a")), "Invalid frame size -4x10"},
        {"side over 16384", QSize(16385, 2), dir.filePath(QStringLiteral("a")), "Invalid frame size 16385x2"},
        {"no path", QSize(8, 8), QString(), "No output file"},
        {"folder that is a file", QSize(8, 8), notAFolder.fileName() + QStringLiteral("/a"),
         "Cannot write the output folder"},
    };
    for (const Format format : kFormats) {
        for (const auto& c : cases) {
            SCOPED_TRACE(nameOf(format).toStdString() + ": " + c.name);
            velmo::test::LogCapture log;
            auto encoder = animtest::makeEncoder(format, c.size, c.path, 25);
            EXPECT_FALSE(encoder->isValid());
            EXPECT_TRUE(encoder->errorString().startsWith(QLatin1String(c.error)))
                << encoder->errorString().toStdString();
            EXPECT_FALSE(encoder->addFrame(0, QImage(c.size.expandedTo(QSize(1, 1)), QImage::Format_RGB32)));
            EXPECT_FALSE(encoder->close());
            EXPECT_EQ(animtest::filesIn(dir.path()), QStringList{QStringLiteral("plain-file")});
            // The log names the failure, never the path.
            EXPECT_TRUE(log.contains(QStringLiteral("encoder failed")));
            EXPECT_FALSE(log.contains(dir.path()));
        }
    }
}

TEST(AnimationRefusals, APictureOfAnotherSizeOrAnOldIndexIsRefusedAndTheRestWritten)
{
    const QSize size(40, 30);
    for (const Format format : kFormats) {
        SCOPED_TRACE(nameOf(format).toStdString());
        const Target target(format);
        const QString& path = target.path;
        auto encoder = animtest::makeEncoder(format, size, path, 25);
        const QImage good = animtest::twoColours(size, Qt::red, Qt::blue);
        EXPECT_TRUE(encoder->addFrame(3, good));
        EXPECT_FALSE(encoder->addFrame(3, good));
        EXPECT_FALSE(encoder->addFrame(2, good));
        EXPECT_FALSE(encoder->addFrame(4, animtest::twoColours(QSize(41, 30), Qt::red, Qt::blue)));
        EXPECT_FALSE(encoder->addFrame(4, QImage()));
        EXPECT_TRUE(encoder->isValid());
        EXPECT_TRUE(encoder->addFrame(4, animtest::twoColours(size, Qt::green, Qt::blue)));
        ASSERT_TRUE(encoder->close());
        EXPECT_EQ(animtest::readAnimation(format, path).frames, 2);
    }
}

TEST(AnimationRefusals, ClosingWithoutAPictureFailsAndWritesNothing)
{
    for (const Format format : kFormats) {
        SCOPED_TRACE(nameOf(format).toStdString());
        QTemporaryDir dir;
        auto encoder = animtest::makeEncoder(format, QSize(16, 16), dir.filePath(QStringLiteral("none")), 25);
        ASSERT_TRUE(encoder->isValid());
        EXPECT_FALSE(encoder->close());
        EXPECT_EQ(encoder->errorString(), QStringLiteral("No pictures were added"));
        EXPECT_TRUE(animtest::filesIn(dir.path()).isEmpty());
    }
}

// Qt splits the conversion of a large picture across its global pool and, in Qt 5.15, still writes
// to the caller's stack after returning; every format takes its pictures without the pool.
TEST(AnimationThreads, ScreenSizedPicturesAreConvertedOnTheEncodersThread)
{
    QImage frame(402, 302, QImage::Format_ARGB32_Premultiplied);
    for (const Format format : kFormats) {
        SCOPED_TRACE(nameOf(format).toStdString());
        Target target(format);
        bool closed = false;
        EXPECT_TRUE(velmo::test::finishesWithoutThePool([&] {
            auto encoder = animtest::makeEncoder(format, frame.size(), target.path, 25);
            for (int i = 0; i < 3; ++i) {
                frame.fill(QColor(40 * i, 200, 255 - 60 * i));
                encoder->addFrame(quint64(i), frame);
            }
            closed = encoder->close();
        }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(target.files(), QStringList{QStringLiteral("out.") + nameOf(format)});
    }
}

} // namespace

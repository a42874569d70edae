// The animated pin's WebP reader on canvases larger than any real animation and on files whose
// first frame cannot be read: refused at open with a message that says why, before the decoder
// sets up its canvases.
#include "pins/kinds/animation/AnimatedWebPReader.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two 8 x 8 frames made by img2webp, whose container header then declares the given canvas. The
// frames still fit in it, so libwebp itself takes the file.
QByteArray animationOnCanvas(const QTemporaryDir& dir, int width, int height)
{
    QStringList args{QStringLiteral("-loop"), QStringLiteral("0"), QStringLiteral("-lossless")};
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(colour);
        const QString png = dir.filePath(colour.name().mid(1) + QStringLiteral(".png"));
        EXPECT_TRUE(frame.save(png));
        args << png;
    }
    const QString out = dir.filePath(QStringLiteral("anim.webp"));
    args << QStringLiteral("-o") << out;
    EXPECT_EQ(QProcess::execute(QStringLiteral("img2webp"), args), 0);
    QFile file(out);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // RIFF header (12), "VP8X", its size and flags (12), then width - 1 and height - 1 in 24 bits.
    EXPECT_EQ(bytes.mid(12, 4), QByteArray("VP8X"));
    if (bytes.size() < 30) {
        return bytes;
    }
    const quint32 w = quint32(width - 1);
    const quint32 h = quint32(height - 1);
    for (int i = 0; i < 3; ++i) {
        bytes[24 + i] = char((w >> (8 * i)) & 0xff);
        bytes[27 + i] = char((h >> (8 * i)) & 0xff);
    }
    return bytes;
}

// A lossless still with no more than its five-byte header and `data` after it: a RIFF file of a
// few bytes that declares width x height pixels.
QByteArray bareLosslessHeader(int width, int height, const QByteArray& data)
{
    const auto le32 = [](quint32 v) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i) {
            out[i] = char((v >> (8 * i)) & 0xff);
        }
        return out;
    };
    const quint32 size = quint32(5 + data.size());
    QByteArray chunk = QByteArray("VP8L") + le32(size) + char(0x2f) +
                       le32(quint32(width - 1) | (quint32(height - 1) << 14)) + data;
    if (size % 2) {
        chunk += '\0';
    }
    return QByteArray("RIFF") + le32(quint32(4 + chunk.size())) + QByteArray("WEBP") + chunk;
}

QByteArray madeWith(const QTemporaryDir& dir, const QString& tool, const QStringList& options)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("still.png"));
    EXPECT_TRUE(picture.save(png));
    const QString out = dir.filePath(QStringLiteral("made.webp"));
    EXPECT_EQ(QProcess::execute(tool, options + QStringList{png, QStringLiteral("-o"), out}), 0);
    QFile file(out);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(AnimatedWebPReaderTest, AFirstFrameThatCannotBeReadIsRefusedAtOpen)
{
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool opens;
    } cases[] = {
        {"lossless animation", madeWith(dir, QStringLiteral("img2webp"), {QStringLiteral("-lossless")}), true},
        {"lossy animation", madeWith(dir, QStringLiteral("img2webp"), {QStringLiteral("-lossy")}), true},
        {"lossy still", madeWith(dir, QStringLiteral("cwebp"), {QStringLiteral("-quiet")}), true},
        // Found by fuzzing: a second of clearing a canvas for a frame that then fails.
        {"12 megapixels declared in 26 bytes", bareLosslessHeader(4000, 3000, QByteArray(1, '\0')), false},
        {"a header that breaks after the size", bareLosslessHeader(4000, 3000, QByteArray::fromHex("ffffffff")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedWebPReader reader;
        EXPECT_EQ(reader.openData(c.bytes), c.opens) << reader.errorString().toStdString();
        EXPECT_EQ(reader.isValid(), c.opens);
        if (c.opens) {
            QImage image;
            int delay = 0;
            int number = -1;
            ASSERT_TRUE(reader.readFrame(&image, &delay, &number));
            // Lossy coding moves a channel by a step or two.
            const QColor seen = image.pixelColor(4, 4);
            EXPECT_LE(255 - seen.red() + seen.green() + seen.blue(), 8) << qPrintable(seen.name());
        } else {
            EXPECT_TRUE(reader.errorString().contains(QStringLiteral("damaged"))) << reader.errorString().toStdString();
        }
    }
}

TEST(AnimatedWebPReaderTest, CanvasesPastWhatAFrameCanFillAreRefused)
{
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        int width;
        int height;
        bool opens;
    } cases[] = {
        {"as made", 8, 8, true},
        {"widest a frame can be", 16383, 8, true},
        {"one past it", 16384, 8, false},
        {"taller than a frame can be", 8, 16384, false},
        // Found by fuzzing: under the area cap, yet seconds of clearing and copying per frame.
        {"a strip of a million by eight", 1048584, 8, false},
        {"area past the cap", 4097, 4096, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedWebPReader reader;
        EXPECT_EQ(reader.openData(animationOnCanvas(dir, c.width, c.height)), c.opens);
        EXPECT_EQ(reader.isValid(), c.opens);
        if (c.opens) {
            EXPECT_EQ(reader.canvasSize(), QSize(c.width, c.height));
            EXPECT_EQ(reader.frameCount(), 2);
            QImage image;
            int delay = 0;
            int number = -1;
            ASSERT_TRUE(reader.readFrame(&image, &delay, &number));
            EXPECT_EQ(image.size(), QSize(c.width, c.height));
            EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::red));
        } else {
            EXPECT_TRUE(reader.errorString().contains(QStringLiteral("%1 x %2").arg(c.width).arg(c.height)))
                << reader.errorString().toStdString();
        }
    }
}

} // namespace

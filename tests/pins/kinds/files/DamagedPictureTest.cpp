// Files that claim to be pictures but cannot be shown as one (cut short, broken, a header that
// names 60000 x 60000 pixels): the user is told which file (a notice) and the log says why, and
// the file is still pinned as a file card. Pictures that read, and files that claim nothing, pass
// without a word.
#include "PinTestSupport.h"

#include "pins/PinWindow.h"
#include "pins/PinWindowRoute.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

#include <zlib.h>

namespace {

QByteArray encoded(const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    makeTestImage(96, 64, qRgb(40, 90, 160)).save(&buffer, format, quality);
    return bytes;
}

QByteArray cut(const QByteArray& bytes)
{
    return bytes.left(bytes.size() / 2);
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))),
                          crc.data());
    return out + body + crc;
}

// A well-formed PNG header for 60000 x 60000 pixels of RGBA, and a few bytes of data.
QByteArray hugePngHeader()
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(60000, header.data());
    qToBigEndian<quint32>(60000, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(16, 'x')) +
           chunk("IEND", QByteArray());
}

// A two-frame GIF made with ImageMagick.
QByteArray gif(const QString& folder)
{
    const QString path = folder + QStringLiteral("/frames.gif");
    velmo::test::runChild(QStringLiteral("convert"),
                          {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("xc:red"),
                           QStringLiteral("xc:blue"), QStringLiteral("-loop"), QStringLiteral("0"), path});
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DamagedPicture : public PinFixture
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = mDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    PinWindow* pinFile(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        return route()->LoadPinWindowFromMimeData(&mime, nullptr);
    }
};

TEST_F(DamagedPicture, IsToldByNameAndPinnedAsAFile)
{
    const QByteArray animated = gif(mDir.path());
    ASSERT_FALSE(animated.isEmpty()) << "ImageMagick (scripts/deps) is missing";
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut.png", cut(encoded("PNG"))},
        // Cut inside its headers: a JPEG cut in its picture data shows as far as it goes.
        {"cut.jpg", encoded("JPEG", 90).left(120)},
        {"cut.webp", cut(encoded("WEBP", 90))},
        {"cut.avif", cut(encoded("AVIF", 80))},
        {"cut.gif", animated.left(30)},
        {"huge.png", hugePngHeader()},
        {"text named.png", "this is no picture at all\n"},
        // No suffix of a picture: known by its contents.
        {"cut-no-suffix", cut(encoded("PNG"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mToasts.notices.clear();
        velmo::test::LogCapture log;
        PinWindow* pin = pinFile(write(QString::fromLatin1(c.name), c.bytes));
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->kindName(), QStringLiteral("File")) << "the file card stays";
        ASSERT_EQ(mToasts.notices.size(), 1);
        const AppNotice& notice = mToasts.notices.first();
        EXPECT_EQ(notice.title, QStringLiteral("Picture cannot be shown"));
        EXPECT_TRUE(notice.text.contains(QStringLiteral("\u201c%1\u201d").arg(QString::fromLatin1(c.name))))
            << notice.text.toStdString();
        EXPECT_TRUE(notice.text.endsWith(QStringLiteral("It is pinned as a file instead.")));
        EXPECT_TRUE(log.contains(QStringLiteral("[PinWindowRoute::reportUnreadablePictures] A picture cannot be read:")));
        EXPECT_FALSE(log.contains(QString::fromLatin1(c.name))) << "the log names files only by hash";
        pin->destoryPinNoConfirm();
        settle();
    }
}

TEST_F(DamagedPicture, TheHugeHeaderIsToldAsTooLarge)
{
    PinWindow* pin = pinFile(write(QStringLiteral("huge.png"), hugePngHeader()));
    ASSERT_NE(pin, nullptr);
    ASSERT_EQ(mToasts.notices.size(), 1);
    EXPECT_EQ(mToasts.notices.first().text,
              QStringLiteral("\u201chuge.png\u201d has more pixels than Velmo can show. It is pinned as a file instead."));
    pin->destoryPinNoConfirm();
}

TEST_F(DamagedPicture, PicturesThatReadAndOtherFilesPassWithoutAWord)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* kind;
    } cases[] = {
        {"whole.png", encoded("PNG"), "Image"},
        {"whole.jpg", encoded("JPEG", 90), "Image"},
        {"notes.txt", "just text\n", "File"},
        {"archive.zip", QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0'), "File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mToasts.notices.clear();
        PinWindow* pin = pinFile(write(QString::fromLatin1(c.name), c.bytes));
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->kindName(), QLatin1String(c.kind));
        EXPECT_TRUE(mToasts.notices.isEmpty());
        pin->destoryPinNoConfirm();
        settle();
    }
}

} // namespace

// Avatars from the network into a label: sizes, failures that keep the default picture, hostile
// bytes, addresses that are no web addresses, certificates, and replies racing each other or the
// label's end.
#include "auth/pages/JuxAuthAvatar.h"

#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LogCapture;
using velmo::test::LoopbackHttpServer;

namespace {

const QString kFailed = QStringLiteral("[JuxAuth::setNetImageToQLabel] download failed:");
const QString kRefused = QStringLiteral("[JuxAuth::setNetImageToQLabel] refused address:");
const QString kNotAPicture = QStringLiteral("[JuxAuth::setNetImageToQLabel] not a picture");

// Waits until no request for the label is under way: a reply, the label's child, goes once it
// has done all it does.
bool requestsOver(const QLabel& label)
{
    return QTest::qWaitFor([&] { return label.findChildren<JuxNetworkReply*>().isEmpty(); }, 10000);
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray picture(const QColor& colour, const char* format = "PNG", QSize size = QSize(64, 64))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, format);
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char ch : bytes) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A small PNG whose header declares the given size (with a valid header checksum).
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray png = picture(Qt::red);
    // Signature (8), IHDR length (4), "IHDR" (4), width, height ...
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A small JPEG whose frame header declares the given size.
QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray jpeg = picture(Qt::red, "JPEG", QSize(16, 16));
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        if (quint8(jpeg[i]) == 0xff && (quint8(jpeg[i + 1]) == 0xc0 || quint8(jpeg[i + 1]) == 0xc2)) {
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

QPixmap marker()
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::magenta);
    return pixmap;
}

bool isMarker(const QLabel& label)
{
    const QPixmap shown = label.pixmap(Qt::ReturnByValue);
    return shown.size() == QSize(12, 12) && shown.toImage().pixelColor(6, 6) == QColor(Qt::magenta);
}

QColor centreOf(const QLabel& label)
{
    const QImage image = label.pixmap(Qt::ReturnByValue).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

class AuthNetImage : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // A label showing the marker, `height` pixels high.
    static void prepare(QLabel& label, int height)
    {
        label.setFixedSize(80, height);
        label.setPixmap(marker());
    }

    LoopbackHttpServer server;
};

} // namespace

TEST_F(AuthNetImage, ImageFillsAnEvenSquareOfTheLabelHeight)
{
    server.on("/avatar.png",
              [](const HttpRequest&) { return HttpResponse::raw(200, picture(Qt::blue), "image/png"); });
    struct Case
    {
        int height;
        bool rounded;
        int side;
    };
    const Case cases[] = {{50, true, 50}, {51, true, 50}, {50, false, 50}};
    for (const Case& c : cases) {
        QLabel label;
        prepare(label, c.height);
        JuxAuth::setNetImageToQLabel(&label, server.url(QStringLiteral("/avatar.png")), c.rounded);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !isMarker(label); }, 5000)) << c.height;
        const QImage shown = label.pixmap(Qt::ReturnByValue).toImage();
        EXPECT_EQ(shown.size(), QSize(c.side, c.side)) << c.height;
        EXPECT_EQ(shown.pixelColor(c.side / 2, c.side / 2), QColor(Qt::blue)) << c.height;
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), c.rounded ? 0 : 255) << c.height;
    }
    EXPECT_EQ(server.requestCount("/avatar.png"), 3); // nothing cached
}

TEST_F(AuthNetImage, FailedDownloadsKeepTheLabelAndLogRedacted)
{
    QByteArray big(5 * 1024 * 1024, 'x');
    server.on("/missing.png", [](const HttpRequest&) { return HttpResponse::raw(404, "no such avatar"); });
    server.on("/huge-body.png",
              [big](const HttpRequest&) { return HttpResponse::raw(200, big, "image/png"); });
    server.on("/dropped.png", [](const HttpRequest&) { return HttpResponse::drop(); });
    for (const char* path : {"/missing.png", "/huge-body.png", "/dropped.png"}) {
        LogCapture log;
        QLabel label;
        prepare(label, 50);
        JuxAuth::setNetImageToQLabel(&label, server.url(QString::fromLatin1(path)), true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(kFailed); }, 5000)) << path;
        ASSERT_TRUE(requestsOver(label)) << path;
        EXPECT_TRUE(isMarker(label)) << path;
        EXPECT_EQ(log.count(kFailed), 1) << path;
        const QString line = log.lines(QtWarningMsg).filter(kFailed).value(0);
        EXPECT_TRUE(line.contains(QStringLiteral("charSize="))) << line.toStdString();
        EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QString::fromLatin1(path))) << path;
    }
}

// What is no picture (an error page, JSON, a damaged file) leaves the label as it was: its owner
// put the default avatar there.
TEST_F(AuthNetImage, UnusableBytesKeepWhatTheLabelShows)
{
    struct Case
    {
        const char* path;
        QByteArray body;
    };
    const Case cases[] = {
        {"/garbage", QByteArray("this is not an image at all")},
        {"/empty", QByteArray()},
        {"/truncated-png", picture(Qt::red).left(40)},
        {"/png-50000", pngDeclaring(50000, 50000)},
        {"/jpeg-50000", jpegDeclaring(50000, 50000)},
        // A frame of 0 x 512 on a logical screen of 14338 x 512, which the decoder would fill.
        {"/gif-wide-screen", QByteArray::fromBase64("R0lGODlhAjgAAgAA/ywAAAACAAAAAgICRAEAOw==")},
        {"/svg", QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' "
                            "height='64'/></svg>")},
        {"/json", QByteArray(R"({"code": 404, "message": "avatar not found"})")},
    };
    for (const Case& c : cases) {
        server.on(c.path,
                  [body = c.body](const HttpRequest&) { return HttpResponse::raw(200, body, "image/png"); });
        LogCapture log;
        QLabel label;
        prepare(label, 50);
        JuxAuth::setNetImageToQLabel(&label, server.url(QString::fromLatin1(c.path)), true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(kNotAPicture); }, 5000)) << c.path;
        EXPECT_TRUE(isMarker(label)) << c.path;
    }
}

TEST_F(AuthNetImage, LargeJpegIsDecodedScaledToTheLabel)
{
    server.on("/large.jpg", [](const HttpRequest&) {
        return HttpResponse::raw(200, picture(Qt::green, "JPEG", QSize(3000, 3000)), "image/jpeg");
    });
    QLabel label;
    prepare(label, 50);
    JuxAuth::setNetImageToQLabel(&label, server.url(QStringLiteral("/large.jpg")), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isMarker(label); }, 10000));
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(50, 50));
    const QColor centre = centreOf(label);
    EXPECT_LT(centre.red(), 10);
    EXPECT_GT(centre.green(), 240);
}

TEST_F(AuthNetImage, OnlyAbsoluteWebAddressesAreFetched)
{
    // A registered endpoint would be sent with the session's bearer token.
    JuxNetwork::EndpointInfo trap;
    trap.url = server.url(QStringLiteral("/trap"));
    JuxNetwork::instance()->registerEndpoint(QStringLiteral("AvatarTrap"), trap);
    server.on("/trap",
              [](const HttpRequest&) { return HttpResponse::raw(200, picture(Qt::red), "image/png"); });

    const QString addresses[] = {
        QStringLiteral("AvatarTrap"),           QStringLiteral("ftp://127.0.0.1/avatar.png"),
        QStringLiteral("file:///etc/hostname"), QStringLiteral("/trap"),
        QStringLiteral("//127.0.0.1/trap"),     QStringLiteral("http://"),
        QStringLiteral("http:/trap"),           QString(),
    };
    for (const QString& address : addresses) {
        LogCapture log;
        QLabel label;
        prepare(label, 50);
        JuxAuth::setNetImageToQLabel(&label, address, true);
        ASSERT_TRUE(requestsOver(label)) << address.toStdString();
        EXPECT_TRUE(isMarker(label)) << address.toStdString();
        EXPECT_EQ(log.count(kRefused), 1) << address.toStdString();
        EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("trap")))
            << address.toStdString();
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(AuthNetImage, BadCertificateKeepsTheDefault)
{
    QSslCertificate certificate;
    QSslKey key;
    ASSERT_TRUE(LoopbackHttpServer::makeSelfSignedCertificate(&certificate, &key));
    LoopbackHttpServer tls;
    tls.enableTls(certificate, key);
    tls.setFallback([](const HttpRequest&) { return HttpResponse::raw(200, picture(Qt::red), "image/png"); });
    ASSERT_TRUE(tls.url().startsWith(QStringLiteral("https://")));

    LogCapture log;
    QLabel label;
    prepare(label, 50);
    JuxAuth::setNetImageToQLabel(&label, tls.url(QStringLiteral("/avatar.png")), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(kFailed); }, 5000));
    ASSERT_TRUE(requestsOver(label));
    EXPECT_TRUE(isMarker(label));
    EXPECT_EQ(tls.requestCount(), 0);
}

TEST_F(AuthNetImage, ReplyForADestroyedLabelIsDropped)
{
    server.on("/slow.png", [](const HttpRequest&) {
        HttpResponse response = HttpResponse::raw(200, picture(Qt::blue), "image/png");
        response.delayMs = 300;
        return response;
    });
    LogCapture log;
    QPointer<QLabel> label = new QLabel;
    prepare(*label, 50);
    JuxAuth::setNetImageToQLabel(label, server.url(QStringLiteral("/slow.png")), true);
    ASSERT_TRUE(server.waitForRequests(1));
    delete label;
    // The connection closes once the request is let go of, or at the latest after the answer: what
    // the client makes of either has come once it is closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.contains(kFailed));
}

TEST_F(AuthNetImage, LastReplyToArriveWins)
{
    auto after = [](int delayMs, QColor colour) {
        return [delayMs, colour](const HttpRequest&) {
            HttpResponse response = HttpResponse::raw(200, picture(colour), "image/png");
            response.delayMs = delayMs;
            return response;
        };
    };
    server.on("/first.png", after(1500, Qt::red));
    server.on("/second.png", after(0, Qt::blue));
    QLabel label;
    prepare(label, 50);
    JuxAuth::setNetImageToQLabel(&label, server.url(QStringLiteral("/first.png")), true);
    JuxAuth::setNetImageToQLabel(&label, server.url(QStringLiteral("/second.png")), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return centreOf(label) == QColor(Qt::blue); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return centreOf(label) == QColor(Qt::red); }, 5000));
    ASSERT_TRUE(requestsOver(label));
    EXPECT_EQ(centreOf(label), QColor(Qt::red));
    EXPECT_EQ(server.requestCount(), 2);
}

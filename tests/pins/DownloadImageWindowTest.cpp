#include "PinTestSupport.h"

#include "support/LoopbackHttpServer.h"
#include "pins/DownloadImageHtml.h"
#include "pins/DownloadImageWindow.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

QByteArray pngBytes(int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    makeTestImage(width, height, qRgb(3, 4, 5)).save(&buffer, "PNG");
    return bytes;
}

QString fragment(const QString& inner)
{
    return QStringLiteral("<html><body>\r\n<!--StartFragment-->%1<!--EndFragment-->\r\n</body></html>").arg(inner);
}

class DownloadImageTest : public PinFixture
{
protected:
    void TearDown() override
    {
        // Guarded: deleting one window may take others of the list with it.
        QList<QPointer<DownloadImageWindow>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<DownloadImageWindow*>(widget)) {
                windows << window;
            }
        }
        for (const QPointer<DownloadImageWindow>& window : windows) {
            delete window.data();
        }
        DownloadImageWindow::setTimeoutForTest(0);
        PinFixture::TearDown();
    }
    static DownloadImageWindow* openWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<DownloadImageWindow*>(widget);
            if (window && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }
    PinWindow* paste(const QString& html)
    {
        QMimeData mime;
        mime.setHtml(html);
        bool handled = false;
        PinWindow* pin = route()->LoadPinWindowFromMimeData(&mime, &handled);
        mHandled = handled;
        return pin;
    }
    bool mHandled = false;
};

} // namespace

TEST(DownloadImageHtmlParse, OnlyALoneImageQualifies)
{
    struct Case
    {
        const char* name;
        QString html;
        bool lone;
        QString address;
    };
    const Case cases[] = {
        {"marked, single quotes", fragment(QStringLiteral("<img alt=x src='http://a.test/p.png'>")), true,
         QStringLiteral("http://a.test/p.png")},
        {"marked, text after", fragment(QStringLiteral("<img src=\"http://a.test/p.png\"> caption")), false, QString()},
        {"marked, text before", fragment(QStringLiteral("look <img src=\"http://a.test/p.png\">")), false, QString()},
        {"marked, no src", fragment(QStringLiteral("<img alt=\"none\">")), true, QString()},
        {"bare with meta", QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                                          "<img src=\"https://b.test/i.webp\" alt=\"\">"),
         true, QStringLiteral("https://b.test/i.webp")},
        {"bare in body", QStringLiteral("<html><body><img src=\"https://b.test/i.png\"></body></html>"), true,
         QStringLiteral("https://b.test/i.png")},
        {"bare, two images", QStringLiteral("<img src=\"http://a/1.png\"><img src=\"http://a/2.png\">"), false,
         QString()},
        {"plain html", QStringLiteral("<p>hello</p>"), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool lone = false;
        EXPECT_EQ(DownloadImageHtml::loneImageAddress(c.html, &lone), c.address);
        EXPECT_EQ(lone, c.lone);
    }
    EXPECT_EQ(DownloadImageHtml::decodeAddress(QStringLiteral(" http://a.test/p?x=1&amp;y=2 ")),
              QStringLiteral("http://a.test/p?x=1&y=2"));
    QByteArray bytes;
    EXPECT_TRUE(DownloadImageHtml::decodeDataUrl(QStringLiteral("data:image/png;base64,aGVsbG8="), 100, &bytes));
    EXPECT_EQ(bytes, QByteArray("hello"));
    EXPECT_FALSE(DownloadImageHtml::decodeDataUrl(QStringLiteral("data:image/png;base64,aGVsbG8="), 3, &bytes));
    EXPECT_FALSE(DownloadImageHtml::decodeDataUrl(QStringLiteral("data:image/png;base64,***"), 100, &bytes));
}

TEST_F(DownloadImageTest, ImageIsDownloadedAndPinnedWithItsAddress)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.on("/pic.png", [](const velmo::test::HttpRequest&) { return HttpResponse::raw(200, pngBytes(40, 30), "image/png"); });
    const QString address = server.url(QStringLiteral("/pic.png?a=1&b=2"));
    QString escaped = address;
    escaped.replace(QLatin1String("&"), QLatin1String("&amp;"));
    EXPECT_EQ(paste(fragment(QStringLiteral("<img src=\"%1\">").arg(escaped))), nullptr);
    EXPECT_TRUE(mHandled);
    ASSERT_TRUE(waitFor([&]() { return route()->pins().size() == 1; }));
    auto* pin = qobject_cast<PinWindowPixmap*>(route()->pins().first());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->pixmap().size(), QSize(40, 30));
    EXPECT_EQ(pin->pinData().value(QStringLiteral("MimeText")).toString(), address);
    ASSERT_EQ(server.requests(QByteArrayLiteral("/pic.png")).size(), 1);
    EXPECT_EQ(server.requests(QByteArrayLiteral("/pic.png")).first().query(), QByteArray("a=1&b=2"));
}

TEST_F(DownloadImageTest, FailuresEndOnTheFailurePage)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.on("/text", [](const velmo::test::HttpRequest&) { return HttpResponse::raw(200, "not an image"); });
    server.on("/silent", [](const velmo::test::HttpRequest&) { return HttpResponse::hang(); });
    server.on("/huge", [](const velmo::test::HttpRequest&) {
        // A small PNG whose header claims more pixels than any pin takes.
        QByteArray bytes = pngBytes(4, 4);
        const quint32 side = 70000;
        for (int at : {16, 20}) {
            bytes[at] = char(side >> 24);
            bytes[at + 1] = char(side >> 16);
            bytes[at + 2] = char(side >> 8);
            bytes[at + 3] = char(side);
        }
        return HttpResponse::raw(200, bytes, "image/png");
    });
    DownloadImageWindow::setTimeoutForTest(500);
    struct Case
    {
        const char* name;
        QString address;
        QString error;
    };
    const Case cases[] = {
        {"not an image", server.url(QStringLiteral("/text")), QStringLiteral("Failed to parse image data.")},
        {"silent server", server.url(QStringLiteral("/silent")), QStringLiteral("Request timed out.")},
        {"above the pixel cap", server.url(QStringLiteral("/huge")), QStringLiteral("Failed to parse image data.")},
        {"local file", QStringLiteral("file:///etc/hostname"), QStringLiteral("Invalid image link.")},
        {"ftp", QStringLiteral("ftp://127.0.0.1/a.png"), QStringLiteral("Invalid image link.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = new DownloadImageWindow(c.address);
        window->show();
        QPointer<DownloadImageWindow> guard(window);
        ASSERT_TRUE(waitFor([&]() { return guard && guard->currentPage() == 1; }));
        EXPECT_EQ(window->errorText(), QStringLiteral("Unable to download the image.\n") + c.error);
        EXPECT_TRUE(route()->pins().isEmpty());
        delete window;
    }
}

TEST_F(DownloadImageTest, CancelLeavesNoPin)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    HttpResponse slow = HttpResponse::raw(200, pngBytes(30, 30), "image/png");
    slow.delayMs = 400;
    server.on("/slow.png", [slow](const velmo::test::HttpRequest&) { return slow; });
    EXPECT_EQ(paste(fragment(QStringLiteral("<img src=\"%1\">").arg(server.url(QStringLiteral("/slow.png"))))), nullptr);
    ASSERT_TRUE(waitFor([&]() { return openWindow() && openWindow()->isRequestRunning(); }));
    DownloadImageWindow* window = openWindow();
    QPointer<DownloadImageWindow> guard(window);
    window->findChildren<QPushButton*>().first()->click();
    QTest::qWait(800);
    EXPECT_TRUE(route()->pins().isEmpty());
    EXPECT_TRUE(guard.isNull());
}

TEST_F(DownloadImageTest, HtmlThatIsMoreThanAnImageIsNotDownloaded)
{
    PinWindow* pin = paste(fragment(QStringLiteral("<img src=\"http://127.0.0.1:9/a.png\"> and words")));
    EXPECT_EQ(openWindow(), nullptr);
    // The other kinds get the data: it is pinned as text.
    EXPECT_NE(pin, nullptr);
}

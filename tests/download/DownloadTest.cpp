#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "network/JuxNetwork.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LogCapture;
using velmo::test::LoopbackHttpServer;
using velmo::test::ServedFile;

namespace {

QByteArray makeContent(int size, int salt = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2463534242u + static_cast<quint32>(salt);
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = static_cast<char>(x & 0xff);
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Download : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    void TearDown() override
    {
        JuxDownload* registry = JuxDownload::getInstance();
        for (JuxDownloadItem* item : registry->downloadItems()) {
            registry->cancel(item);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString partPath(const QString& task) const { return path(task + QStringLiteral(".juxdownload")); }
    QString metaPath(const QString& task) const { return partPath(task) + QStringLiteral(".meta"); }

    // The digest as `md5sum` prints it.
    QString md5sumOf(const QByteArray& bytes)
    {
        const QString file = path(QStringLiteral("md5-input.bin"));
        EXPECT_TRUE(writeFile(file, bytes));
        QProcess tool;
        tool.start(QStringLiteral("md5sum"), {file});
        EXPECT_TRUE(tool.waitForFinished(10000));
        QFile::remove(file);
        return QString::fromLatin1(tool.readAllStandardOutput().split(' ').value(0));
    }

    // A sidecar as an earlier run would have left it.
    void writeSidecar(const QString& task, const QString& target, const QStringList& urls, const QString& md5,
                      qint64 total, const QString& etag, const QString& lastModified = QString())
    {
        QJsonObject o;
        o.insert(QStringLiteral("taskName"), task);
        o.insert(QStringLiteral("targetPath"), target);
        o.insert(QStringLiteral("expectedMd5"), md5);
        o.insert(QStringLiteral("urlList"), QJsonArray::fromStringList(urls));
        o.insert(QStringLiteral("currentUrl"), urls.value(0));
        o.insert(QStringLiteral("currentUrlIndex"), 0);
        o.insert(QStringLiteral("downloadedBytes"), 0);
        o.insert(QStringLiteral("totalBytes"), total);
        o.insert(QStringLiteral("updatedAt"), QStringLiteral("2024-01-01T00:00:00Z"));
        if (!etag.isEmpty()) {
            o.insert(QStringLiteral("etag"), etag);
        }
        if (!lastModified.isEmpty()) {
            o.insert(QStringLiteral("lastModified"), lastModified);
        }
        ASSERT_TRUE(writeFile(metaPath(task), QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }

    static bool waitFinished(QSignalSpy& spy, int timeoutMs = 5000)
    {
        const bool done = QTest::qWaitFor([&] { return spy.count() > 0; }, timeoutMs);
        QTest::qWait(30); // a second outcome would show now
        return done;
    }

    QTemporaryDir dir;
    LoopbackHttpServer server;
    JuxDownload* registry = JuxDownload::getInstance();
    const QByteArray content = makeContent(300000);
    const QByteArray etag = "\"v1-abc\"";
};

} // namespace

TEST_F(Download, FreshDownloadIsVerifiedAndMovedIntoPlace)
{
    server.serveFile("/file.bin", {content, etag, {}, true});
    const QString md5 = md5sumOf(content);
    const QString target = path(QStringLiteral("file.bin"));
    JuxDownloadItem* item = registry->download(QStringLiteral("task"), server.url("/file.bin"), target, md5);
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    QSignalSpy progress(item, &JuxDownloadItem::sigDownloadProgress);
    ASSERT_TRUE(waitFinished(finished));

    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(item->getStatus(), JuxDownloadItem::Finished);
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(md5sumOf(readFile(target)), md5);
    EXPECT_FALSE(QFile::exists(partPath(QStringLiteral("task"))));
    EXPECT_FALSE(QFile::exists(metaPath(QStringLiteral("task"))));
    EXPECT_EQ(item->getProgressPercent(), 100);
    ASSERT_FALSE(progress.isEmpty());
    int last = 0;
    for (const auto& args : progress) {
        EXPECT_GE(args.first().toInt(), last);
        last = args.first().toInt();
    }
    EXPECT_EQ(last, 100);
    ASSERT_EQ(server.requestCount(), 1);
    const HttpRequest request = server.requests().first();
    EXPECT_FALSE(request.hasHeader("Range"));
    EXPECT_EQ(request.header("Accept-Encoding"), QByteArray("identity"));
}

TEST_F(Download, RedirectsAreFollowed)
{
    server.serveFile("/real.bin", {content, etag, {}, true});
    server.on("/moved", [this](const HttpRequest&) {
        return HttpResponse::raw(302, "", "").header("Location", server.url("/real.bin").toLatin1());
    });
    JuxDownloadItem* item =
        registry->download(QStringLiteral("moved"), server.url("/moved"), path(QStringLiteral("m.bin")), {});
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(readFile(path(QStringLiteral("m.bin"))), content);
}

TEST_F(Download, TheOldTargetIsReplacedNotRewritten)
{
    const QString target = path(QStringLiteral("app.zip"));
    const QString secondName = path(QStringLiteral("app-hardlink.zip"));
    ASSERT_TRUE(writeFile(target, "old version"));
    // A second name for the old file: a new file renamed over the target leaves it alone,
    // writing into the target in place would not.
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(secondName).constData()), 0);
    server.serveFile("/app.zip", {content, etag, {}, true});
    JuxDownloadItem* item = registry->download(QStringLiteral("app"), server.url("/app.zip"), target, {});
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(readFile(secondName), QByteArray("old version"));
}

TEST_F(Download, AFailedMoveKeepsTheVerifiedPartFileAndTheOldTarget)
{
    // The target name is taken by a folder that cannot be replaced by a file.
    const QString target = path(QStringLiteral("busy"));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/inside")));
    server.serveFile("/f", {content, etag, {}, true});
    const QString md5 = md5sumOf(content);
    LogCapture log;
    JuxDownloadItem* item = registry->download(
        QStringLiteral("busy-task"), QStringList{server.url("/f"), server.url("/f?mirror")}, target, md5);
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(item->getStatus(), JuxDownloadItem::Failed);
    EXPECT_EQ(item->getError(), QStringLiteral("Failed to move completed download to its target path"));
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxDownloadItem::renameToFinalPath] Rename failed:")));
    EXPECT_EQ(readFile(partPath(QStringLiteral("busy-task"))), content);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/inside")).isDir());
    // No mirror is tried for a local failure.
    EXPECT_EQ(server.requestCount(), 1);
    // Nor does dropping the task take the verified data with it.
    registry->cancel(item);
    EXPECT_TRUE(QFile::exists(partPath(QStringLiteral("busy-task"))));
}

TEST_F(Download, WrongMd5FailsAndLeavesNothing)
{
    server.serveFile("/f", {content, etag, {}, true});
    const QString target = path(QStringLiteral("f.bin"));
    LogCapture log;
    JuxDownloadItem* item = registry->download(QStringLiteral("md5"), server.url("/f"), target,
                                               QStringLiteral("0123456789abcdef0123456789abcdef"));
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_FALSE(finished.first().first().toBool());
    const QString expected =
        QStringLiteral("MD5 verification failed: expected[0123456789abcdef0123456789abcdef], actual[%1]")
            .arg(md5sumOf(content));
    EXPECT_EQ(item->getError(), expected);
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxDownloadItem::verifyMd5] ") + expected));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(partPath(QStringLiteral("md5"))));
    EXPECT_FALSE(QFile::exists(metaPath(QStringLiteral("md5"))));
}

TEST_F(Download, AFileLargerThanItsBoundIsStoppedAndLeavesNothing)
{
    EXPECT_EQ(JuxDownloadItem::kDefaultMaxBytes, qint64(1) << 30);
    server.serveFile("/big", {content, etag, {}, true});
    const QString target = path(QStringLiteral("big.bin"));
    JuxDownloadItem* item = registry->download(QStringLiteral("bounded"), server.url("/big"), target, md5sumOf(content));
    item->setMaxBytes(100 * 1024);
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(item->getError(), QStringLiteral("The download is larger than 100 KB and was stopped."));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(partPath(QStringLiteral("bounded"))));
}

TEST_F(Download, FallsBackToTheNextUrl)
{
    server.serveFile("/good", {content, etag, {}, true});
    const QString target = path(QStringLiteral("g.bin"));
    JuxDownloadItem* item = registry->download(QStringLiteral("fallback"),
                                               QStringList{server.url("/missing"), server.url("/good")},
                                               target, md5sumOf(content));
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(item->getUrl(), server.url("/good"));
    EXPECT_EQ(readFile(target), content); // the 404 page is nowhere in it
    ASSERT_EQ(server.requests("/good").size(), 1);
    EXPECT_FALSE(server.requests("/good").first().hasHeader("Range"));
}

TEST_F(Download, AllUrlsFailing)
{
    server.on("/boom", [](const HttpRequest&) { return HttpResponse::raw(500, "boom"); });
    JuxDownloadItem* item = registry->download(QStringLiteral("all-fail"),
                                               QStringList{server.url("/missing"), server.url("/boom")},
                                               path(QStringLiteral("x.bin")), {});
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(item->getStatus(), JuxDownloadItem::Failed);
    EXPECT_TRUE(item->getError().contains(QStringLiteral("Internal Server Error")))
        << item->getError().toStdString();
    EXPECT_FALSE(QFile::exists(metaPath(QStringLiteral("all-fail"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.bin"))));
    EXPECT_EQ(item->getProgressPercent(), 0);
    int downloaded = -1;
    int total = -1;
    item->getProgress(&downloaded, &total);
    EXPECT_EQ(downloaded, 0);
    EXPECT_EQ(total, 0);
}

struct ResumeCase
{
    const char* label;
    QByteArray storedEtag;
    QByteArray storedLastModified;
    QByteArray expectedIfRange;
};

TEST_F(Download, ResumesWithRangeAndIfRange)
{
    const QByteArray lastModified = "Wed, 21 Oct 2015 07:28:00 GMT";
    const ResumeCase cases[] = {
        {"strong ETag", etag, lastModified, etag},
        {"only a date", QByteArray(), lastModified, lastModified},
        {"weak ETag falls back to the date", "W/\"weak\"", lastModified, lastModified},
    };
    const QString md5 = md5sumOf(content);
    const int offset = 123457;
    for (const auto& c : cases) {
        server.clearRequests();
        server.serveFile("/big", {content, c.storedEtag, lastModified, true});
        const QString task = QStringLiteral("resume");
        const QString target = path(QStringLiteral("big.bin"));
        QFile::remove(target);
        const QStringList urls{server.url("/big")};
        ASSERT_TRUE(writeFile(partPath(task), content.left(offset)));
        writeSidecar(task, target, urls, md5, content.size(), QString::fromLatin1(c.storedEtag),
                     QString::fromLatin1(lastModified));
        JuxDownloadItem* item = registry->download(task, urls, target, md5);
        QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
        ASSERT_TRUE(waitFinished(finished)) << c.label;
        EXPECT_TRUE(finished.first().first().toBool()) << c.label << " " << item->getError().toStdString();
        ASSERT_EQ(server.requestCount(), 1) << c.label;
        EXPECT_EQ(server.requests().first().header("Range"), "bytes=" + QByteArray::number(offset) + '-')
            << c.label;
        EXPECT_EQ(server.requests().first().header("If-Range"), c.expectedIfRange) << c.label;
        // The MD5 covered the prefix from the earlier run as well.
        EXPECT_EQ(readFile(target), content) << c.label;
        registry->cancel(item);
    }
}

struct RestartCase
{
    const char* label;
    int partSize;
    QByteArray partContent; // empty: the content's own prefix
    bool honourRange;
    QByteArray servedEtag; // what the server has now
    const char* expectedWarning;
};

TEST_F(Download, StartsOverWhenTheServerCannotContinue)
{
    const QByteArray newer = makeContent(content.size(), 7);
    const RestartCase cases[] = {
        {"server ignores Range", 1000, {}, false, etag, "Server ignored range request, restarting:"},
        {"range beyond the end", content.size() + 10, makeContent(content.size() + 10, 3), true, etag,
         "Range is not satisfiable, restarting:"},
        // The file changed on the server: If-Range makes it send the new whole file.
        {"changed file", 5000, {}, true, "\"v2-other\"", "Server ignored range request, restarting:"},
    };
    for (const auto& c : cases) {
        const QByteArray served = c.servedEtag == etag ? content : newer;
        server.clearRequests();
        server.serveFile("/f", {served, c.servedEtag, {}, c.honourRange});
        const QString task = QStringLiteral("restart");
        const QString target = path(QStringLiteral("r.bin"));
        QFile::remove(target);
        const QStringList urls{server.url("/f")};
        const QString md5 = md5sumOf(served);
        ASSERT_TRUE(
            writeFile(partPath(task), c.partContent.isEmpty() ? content.left(c.partSize) : c.partContent));
        writeSidecar(task, target, urls, md5, content.size(), QString::fromLatin1(etag));
        LogCapture log;
        JuxDownloadItem* item = registry->download(task, urls, target, md5);
        QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
        ASSERT_TRUE(waitFinished(finished)) << c.label;
        EXPECT_TRUE(finished.first().first().toBool()) << c.label << " " << item->getError().toStdString();
        EXPECT_TRUE(log.contains(QLatin1String(c.expectedWarning))) << c.label;
        ASSERT_EQ(server.requestCount(), 2) << c.label;
        EXPECT_TRUE(server.requests().at(0).hasHeader("Range")) << c.label;
        EXPECT_FALSE(server.requests().at(1).hasHeader("Range")) << c.label;
        EXPECT_EQ(readFile(target), served) << c.label;
        registry->cancel(item);
    }
}

TEST_F(Download, PartialContentThatDoesNotContinueThePartFile)
{
    const int offset = 4000;
    // A broken server: claims partial content but starts at the wrong byte.
    server.on("/f", [this](const HttpRequest& request) {
        if (!request.hasHeader("Range")) {
            return ServedFile{content, etag, {}, true}.respond(request);
        }
        HttpResponse r = HttpResponse::raw(206, content.mid(0), "application/octet-stream");
        r.header("ETag", etag)
            .header("Content-Range", "bytes 0-" + QByteArray::number(content.size() - 1) + '/' +
                                         QByteArray::number(content.size()));
        return r;
    });
    const QString task = QStringLiteral("splice");
    const QString target = path(QStringLiteral("s.bin"));
    const QStringList urls{server.url("/f")};
    ASSERT_TRUE(writeFile(partPath(task), content.left(offset)));
    writeSidecar(task, target, urls, QString(), content.size(), QString::fromLatin1(etag));
    LogCapture log;
    JuxDownloadItem* item = registry->download(task, urls, target, QString());
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_TRUE(log.contains(QStringLiteral("Partial content does not continue the part file, restarting:")));
    EXPECT_EQ(server.requestCount(), 2);
    // Without an MD5 to catch it, only the Content-Range check keeps the file whole.
    EXPECT_EQ(readFile(target), content);
}

struct DiscardCase
{
    const char* label;
    bool sidecarMatches;
    QString sidecarEtag;
    QStringList sidecarUrls; // empty: the request's own
    QString sidecarMd5;
};

TEST_F(Download, APartFileThatCannotBeTrustedIsDiscarded)
{
    const QString md5 = md5sumOf(content);
    const DiscardCase cases[] = {
        {"no validator was recorded", true, QString(), {}, md5},
        {"another URL list",
         false,
         QString::fromLatin1(etag),
         {QStringLiteral("http://127.0.0.1:1/other")},
         md5},
        {"another MD5",
         false,
         QString::fromLatin1(etag),
         {},
         QStringLiteral("ffffffffffffffffffffffffffffffff")},
    };
    for (const auto& c : cases) {
        server.clearRequests();
        server.serveFile("/f", {content, etag, {}, true});
        const QString task = QStringLiteral("discard");
        const QString target = path(QStringLiteral("d.bin"));
        QFile::remove(target);
        const QStringList urls{server.url("/f")};
        // Garbage that must not end up in the result.
        ASSERT_TRUE(writeFile(partPath(task), QByteArray(5000, 'x')));
        writeSidecar(task, target, c.sidecarUrls.isEmpty() ? urls : c.sidecarUrls, c.sidecarMd5,
                     content.size(), c.sidecarEtag);
        JuxDownloadItem* item = registry->download(task, urls, target, md5);
        QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
        ASSERT_TRUE(waitFinished(finished)) << c.label;
        EXPECT_TRUE(finished.first().first().toBool()) << c.label << " " << item->getError().toStdString();
        ASSERT_EQ(server.requestCount(), 1) << c.label;
        EXPECT_FALSE(server.requests().first().hasHeader("Range")) << c.label;
        EXPECT_EQ(readFile(target), content) << c.label;
        registry->cancel(item);
    }
}

TEST_F(Download, AnExistingValidTargetNeedsNoRequest)
{
    const QString target = path(QStringLiteral("have.bin"));
    ASSERT_TRUE(writeFile(target, content));
    server.serveFile("/f", {content, etag, {}, true});
    JuxDownloadItem* item =
        registry->download(QStringLiteral("have"), server.url("/f"), target, md5sumOf(content).toUpper());
    EXPECT_EQ(item->getStatus(), JuxDownloadItem::Finished);
    // Connected after download() returned, and still told.
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(server.requestCount(), 0);

    // Without an MD5 nothing proves the file is the right one.
    JuxDownloadItem* again =
        registry->download(QStringLiteral("have-unchecked"), server.url("/f"), target, {});
    QSignalSpy finishedAgain(again, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finishedAgain));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(Download, NoUrls)
{
    JuxDownloadItem* item =
        registry->download(QStringLiteral("empty"), QStringList(), path(QStringLiteral("e")), {});
    EXPECT_EQ(item->getStatus(), JuxDownloadItem::Failed);
    EXPECT_EQ(item->getError(), QStringLiteral("No URLs provided"));
    QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(item->setUrls(QStringList(), QString()));
}

TEST_F(Download, TheRegistryJoinsReplaysAndReplaces)
{
    // Half the file, then the connection stays open: the task keeps running.
    HttpResponse half = ServedFile{content, etag, {}, true}.respond(HttpRequest());
    half.truncateBodyAt = content.size() / 2;
    half.hangAfterTruncate = true;
    server.on("/slow", [half](const HttpRequest&) { return half; });
    const QString target = path(QStringLiteral("slow.bin"));
    const QStringList urls{server.url("/slow")};
    JuxDownloadItem* first = registry->download(QStringLiteral("join"), urls, target, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->getProgressPercent() == 50; }, 5000));
    int downloaded = 0;
    int total = 0;
    first->getProgress(&downloaded, &total);
    EXPECT_EQ(downloaded, content.size() / 2);
    EXPECT_EQ(total, content.size());
    EXPECT_TRUE(first->hasKnownTotalSize());

    EXPECT_EQ(registry->download(QStringLiteral("join"), urls, target, {}), first);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(registry->downloadItem(QStringLiteral("join")), first);

    // Another target for the same task: the old item goes, with its part file.
    ASSERT_TRUE(QFile::exists(partPath(QStringLiteral("join"))));
    QPointer<JuxDownloadItem> old(first);
    server.serveFile("/fast", {content, etag, {}, true});
    JuxDownloadItem* second = registry->download(QStringLiteral("join"), server.url("/fast"),
                                                 path(QStringLiteral("other.bin")), {});
    EXPECT_NE(second, first);
    EXPECT_EQ(registry->downloadItems().count(), 1);
    QSignalSpy finished(second, &JuxDownloadItem::sigDownloadFinished);
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(QFile::exists(partPath(QStringLiteral("join"))));

    // Asking again for the finished task reports success once more, without a request.
    const int requestsBefore = server.requestCount();
    EXPECT_EQ(registry->download(QStringLiteral("join"), server.url("/fast"),
                                 path(QStringLiteral("other.bin")), {}),
              second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 2000));
    EXPECT_TRUE(finished.last().first().toBool());
    EXPECT_EQ(server.requestCount(), requestsBefore);
}

TEST_F(Download, CancelRemovesThePartFileAndReportsNothing)
{
    HttpResponse half = ServedFile{content, etag, {}, true}.respond(HttpRequest());
    half.truncateBodyAt = 1000;
    half.hangAfterTruncate = true;
    server.on("/slow", [half](const HttpRequest&) { return half; });
    // Also once the process's network client, and with it the download's reply, has ended: so
    // the registry's items end at the program's exit.
    for (const bool clientEnded : {false, true}) {
        SCOPED_TRACE(clientEnded ? "client ended first" : "client running");
        const QString task = clientEnded ? QStringLiteral("cancel late") : QStringLiteral("cancel me");
        JuxDownloadItem* item = registry->download(task, server.url("/slow"), path(task + ".bin"), {});
        QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(partPath(task)).size() == 1000; }, 5000));
        ASSERT_TRUE(QFile::exists(metaPath(task)));
        if (clientEnded) {
            JuxNetwork::release();
        }
        QPointer<JuxDownloadItem> guard(item);
        registry->cancel(item);
        EXPECT_FALSE(QFile::exists(partPath(task)));
        EXPECT_FALSE(QFile::exists(metaPath(task)));
        EXPECT_TRUE(registry->downloadItems().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
        QTest::qWait(50);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 2000));
    }
}

TEST_F(Download, TheSidecarDescribesThePartFile)
{
    HttpResponse half =
        ServedFile{content, etag, "Wed, 21 Oct 2015 07:28:00 GMT", true}.respond(HttpRequest());
    half.truncateBodyAt = 2000;
    half.hangAfterTruncate = true;
    server.on("/slow", [half](const HttpRequest&) { return half; });
    const QString target = path(QStringLiteral("meta.bin"));
    const QStringList urls{server.url("/slow"), server.url("/mirror")};
    const QString md5 = md5sumOf(content);
    JuxDownloadItem* item = registry->download(QStringLiteral("meta"), urls, target, md5);
    const QString meta = metaPath(QStringLiteral("meta"));
    QJsonObject o;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            o = QJsonDocument::fromJson(readFile(meta)).object();
            return o.value(QStringLiteral("downloadedBytes")).toInt() == 2000;
        },
        5000));
    const QByteArray raw = readFile(meta);
    EXPECT_FALSE(raw.contains('\n'));
    EXPECT_FALSE(raw.contains(": "));
    EXPECT_EQ(o.value(QStringLiteral("taskName")).toString(), QStringLiteral("meta"));
    EXPECT_EQ(o.value(QStringLiteral("targetPath")).toString(), target);
    EXPECT_EQ(o.value(QStringLiteral("expectedMd5")).toString(), md5);
    EXPECT_EQ(o.value(QStringLiteral("urlList")).toArray().toVariantList(), QVariant(urls).toList());
    EXPECT_EQ(o.value(QStringLiteral("currentUrl")).toString(), urls.first());
    EXPECT_EQ(o.value(QStringLiteral("currentUrlIndex")).toInt(), 0);
    EXPECT_EQ(o.value(QStringLiteral("totalBytes")).toInt(), content.size());
    EXPECT_EQ(o.value(QStringLiteral("etag")).toString(), QString::fromLatin1(etag));
    EXPECT_EQ(o.value(QStringLiteral("lastModified")).toString(),
              QStringLiteral("Wed, 21 Oct 2015 07:28:00 GMT"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(o.value(QStringLiteral("updatedAt")).toString())
                    .hasMatch());
    EXPECT_EQ(item->getProgressPercent(), 2000 * 100 / content.size());
}

TEST_F(Download, PartFileIsNamedAfterTheTask)
{
    server.serveFile("/f", {content, etag, {}, true});
    struct Case
    {
        QString task;
        QString expectedPart;
    } cases[] = {
        {QString(), QStringLiteral("named.bin.juxdownload")},
        {QStringLiteral("a:b?.."), QStringLiteral("a-b-.juxdownload")},
    };
    for (const auto& c : cases) {
        HttpResponse half = ServedFile{content, etag, {}, true}.respond(HttpRequest());
        half.truncateBodyAt = 10;
        half.hangAfterTruncate = true;
        server.on("/h", [half](const HttpRequest&) { return half; });
        JuxDownloadItem* item =
            registry->download(c.task, server.url("/h"), path(QStringLiteral("named.bin")), {});
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path(c.expectedPart)); }, 5000))
            << c.expectedPart.toStdString();
        EXPECT_EQ(item->getTaskName(), c.task.isEmpty() ? QStringLiteral("named.bin") : c.task);
        registry->cancel(item);
        EXPECT_FALSE(QFile::exists(path(c.expectedPart)));
    }
}

TEST(DownloadNames, SanitizeFileName)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("a:b?.."), QStringLiteral("a-b-")},
        {QStringLiteral("<x>|\"y\"*/\\z"), QStringLiteral("-x---y----z")},
        {QStringLiteral("tab\there"), QStringLiteral("tab-here")},
        {QStringLiteral("  spaced  "), QStringLiteral("spaced")},
        {QStringLiteral("name ."), QStringLiteral("name ")},
        {QStringLiteral(". . ."), QStringLiteral("download")},
        {QStringLiteral(".."), QStringLiteral("download")},
        {QString(), QStringLiteral("download")},
        {QStringLiteral("JuxUpgrade"), QStringLiteral("JuxUpgrade")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JuxDownload::sanitizeFileName(c.in), c.out) << c.in.toStdString();
    }
}

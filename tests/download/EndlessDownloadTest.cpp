// Downloads that never end: one as fast as loopback goes stops at the task's bound with its
// connection closed and the part file gone, the process's memory where it was; one that trickles
// a byte a second is given up as stalled, its connection closed and what it brought dropped; a
// redirect lifts neither rule.
#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "support/LoopbackHttpServer.h"
#include "support/PeakMemory.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;
using velmo::test::PeakMemory;

namespace {

constexpr qint64 kBound = 8 * 1024 * 1024;
constexpr qint64 kMemorySlackKb = 200 * 1024;

class EndlessDownload : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (JuxDownloadItem* item : registry->downloadItems()) {
            registry->cancel(item);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The answer at `path`, reached directly or through a redirect.
    QString urlFor(const QByteArray& path, bool redirected)
    {
        if (!redirected) {
            return server.url(QString::fromUtf8(path));
        }
        server.on(path + "/from",
                  [path](const HttpRequest&) { return HttpResponse::raw(302, "").header("Location", path); });
        return server.url(QString::fromUtf8(path + "/from"));
    }

    QTemporaryDir dir;
    LoopbackHttpServer server;
    JuxDownload* registry = JuxDownload::getInstance();
};

} // namespace

TEST_F(EndlessDownload, AnAnswerAsFastAsLoopbackGoesStopsAtTheBoundWithItsConnectionClosed)
{
    for (const bool redirected : {false, true}) {
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(std::string(redirected ? "redirected" : "direct") + " run " + std::to_string(run));
            const QByteArray path =
                "/endless/" + QByteArray::number(redirected) + '/' + QByteArray::number(run);
            server.on(path,
                      [](const HttpRequest&) { return HttpResponse::endless("application/octet-stream"); });
            const QString task = QStringLiteral("endless-%1-%2").arg(redirected).arg(run);
            ASSERT_TRUE(PeakMemory::resetPeak());
            const qint64 residentBefore = PeakMemory::residentKb();
            JuxDownloadItem* item =
                registry->download(task, urlFor(path, redirected), dir.filePath(task + ".bin"), QString());
            item->setMaxBytes(kBound);
            QSignalSpy finished(item, &JuxDownloadItem::sigDownloadFinished);
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 60000));
            EXPECT_FALSE(finished.first().first().toBool());
            EXPECT_EQ(item->getError(), QStringLiteral("The download is larger than 8 MB and was stopped."));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const auto streams = server.streams(path);
                    return !streams.isEmpty() && streams.last().peerClosed;
                },
                15000));
            ASSERT_EQ(server.streams(path).size(), 1);
            EXPECT_LE(server.streams(path).first().bytesSent, kBound + LoopbackHttpServer::kStreamReadSlack);
            EXPECT_LT(PeakMemory::peakKb() - residentBefore, kMemorySlackKb);
            EXPECT_FALSE(QFile::exists(dir.filePath(task + ".juxdownload")));
            EXPECT_FALSE(QFile::exists(dir.filePath(task + ".bin")));
        }
    }
}

TEST_F(EndlessDownload, AnAnswerThatTricklesIsGivenUpAsStalled)
{
    // Both at once: each waits out the same stall window.
    struct Started
    {
        QByteArray path;
        QString task;
        JuxDownloadItem* item;
        std::unique_ptr<QSignalSpy> finished;
    };
    std::vector<Started> started;
    for (const bool redirected : {false, true}) {
        const QByteArray path = "/trickle/" + QByteArray::number(redirected);
        server.on(path,
                  [](const HttpRequest&) { return HttpResponse::trickle(1000, "application/octet-stream"); });
        const QString task = QStringLiteral("trickle-%1").arg(redirected);
        JuxDownloadItem* item =
            registry->download(task, urlFor(path, redirected), dir.filePath(task + ".bin"), QString());
        started.push_back(
            {path, task, item, std::make_unique<QSignalSpy>(item, &JuxDownloadItem::sigDownloadFinished)});
    }
    for (const Started& s : started) {
        SCOPED_TRACE(s.task.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.finished->count() > 0; }, 3 * JuxDownloadItem::kStallMs));
        EXPECT_FALSE(s.finished->first().first().toBool());
        EXPECT_EQ(s.item->getError(), QStringLiteral("The download stalled and was stopped."));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto streams = server.streams(s.path);
                return !streams.isEmpty() && streams.last().peerClosed;
            },
            15000));
        EXPECT_EQ(server.streams(s.path).size(), 1);
        EXPECT_FALSE(QFile::exists(dir.filePath(s.task + ".juxdownload")));
        EXPECT_FALSE(QFile::exists(dir.filePath(s.task + ".bin")));
    }
}

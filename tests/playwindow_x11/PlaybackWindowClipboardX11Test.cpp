#include "../playwindow/PlaybackWindowFixture.h"

#include "movie/config/JuxMovieConfig.h"
#include "screenmanager/JuxScreenManager.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QUrl>

namespace {

// What another program reads from the clipboard as `type`; the event loop keeps running, as this
// process owns the clipboard and answers the request.
QString readClipboard(const QString& type)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), type,
                 QStringLiteral("-o")});
    if (!xclip.waitForStarted(5000)) {
        return QString();
    }
    QElapsedTimer waited;
    waited.start();
    while (xclip.state() != QProcess::NotRunning && waited.elapsed() < 10000) {
        QTest::qWait(20);
    }
    return QString::fromUtf8(xclip.readAllStandardOutput()).trimmed();
}

} // namespace

TEST_F(PlaybackWindowTest, CopyOffersTheExportedMp4ToOtherPrograms)
{
    if (!JuxScreenManager::isInited()) {
        JuxScreenManager::init({});
    }
    open(0);
    {
        ExportAnswerer answer(ExportAnswerer::Finish);
        window()->copyToClipboard();
        ASSERT_TRUE(answer.dialogSeen);
    }
    const QString uris = readClipboard(QStringLiteral("text/uri-list"));
    const QUrl url(uris.section(QLatin1Char('\n'), 0, 0).trimmed());
    ASSERT_TRUE(url.isLocalFile()) << qPrintable(uris);
    const QString copied = url.toLocalFile();
    EXPECT_TRUE(QFileInfo(copied).isFile()) << qPrintable(copied);
    EXPECT_EQ(QFileInfo(copied).suffix(), QStringLiteral("mp4"));
    EXPECT_EQ(probeValue(copied, QStringLiteral("v:0"), QStringLiteral("codec_name")), QStringLiteral("h264"));
    QFile::remove(copied);
}

// The notification shortcut and opening a URL typed as text.
#include "core/AppHelpers.h"
#include "notification/JuxNotification.h"

#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void onOpen(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

TEST(OpenUrlFromText, HandsTheParsedUrlToTheDesktop)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("velmotest"), &recorder, "onOpen");
    OpenUrlFromText(QStringLiteral("velmotest://host/a b"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("velmotest"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first().host(), QStringLiteral("host"));
    EXPECT_EQ(recorder.opened.first().path(), QStringLiteral("/a b"));
}

TEST(ShowAppNotification, ShowsTheSharedNotificationWindow)
{
    JuxNotificationClear();
    ShowAppNotification(QStringLiteral("Title"), QStringLiteral("Text"), 2, QString(), nullptr);
    EXPECT_TRUE(JuxNotificationExists());
    JuxNotificationClear();
}

} // namespace

#include "AppHelpersTest.moc"

// "Download speech audio" in the real program's translation window, with a signed-in user and the
// translation service on loopback: the save dialog starts in a folder of the user's when the
// Downloads folder was never made, not in the folder the program was started in.
#include "AccountSeed.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProgramsClipboard.h"
#include "support/ReturningUser.h"
#include "support/WindowManagerSession.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using appx11::VelmoCopy;
using velmo::test::ShownWidget;
using velmo::test::ShownWindow;

TEST(SpeechDownloadProgram, TheSaveDialogStartsInTheUsersFolderWhenDownloadsWasNeverMade)
{
    ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
        << qPrintable(velmo::test::WindowManagerSession::shared().error());
    velmo::test::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    for (const char* path : {"/api2/ai/translate/text", "/api2/tr/translate/text"}) {
        server.on(path, [](const velmo::test::HttpRequest&) {
            return velmo::test::HttpResponse::json(
                {{"translatedText", "Hello everyone"}, {"srcLang", "fr"}, {"dstLang", "en"}});
        });
    }
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo::test::seedReturningUser(velmo.programDir());
    ASSERT_TRUE(appx11::seedSession(velmo, QStringLiteral("tok-speech-access"), QStringLiteral("tok-speech-refresh")));
    velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), server.url(QString()));
    // Started in its own folder, as a desktop entry starts it.
    velmo.setWorkingDirectory(velmo.programDir());
    const QString home = velmo.env().value(QStringLiteral("HOME"));
    ASSERT_FALSE(QDir(home).exists(QStringLiteral("Downloads")));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << qPrintable(velmo.runLog().right(3000));

    velmo::test::ProgramWidgets& screen = velmo.widgets();
    ASSERT_TRUE(velmo::test::copyTextAsAnotherProgram(QStringLiteral("Bonjour tout le monde")));
    velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.translateClipboard()")});
    ASSERT_TRUE(screen.waitText(QStringLiteral("Hello everyone"))) << qPrintable(screen.lastText());
    // The pointer over the translation's speech button opens its menu.
    const std::optional<ShownWidget> speak =
        screen.waitSettled([](const ShownWidget& w) { return w.objectName == QLatin1String("translatedTTSButton"); });
    ASSERT_TRUE(speak) << qPrintable(screen.lastTree());
    velmo::test::runChild(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(speak->rect.center().x()),
                                                      QString::number(speak->rect.center().y())});
    ASSERT_TRUE(screen.click([](const ShownWidget& w) { return w.name == QLatin1String("Download speech audio"); }))
        << qPrintable(screen.lastTree());

    const QString title = QStringLiteral("Save Speech Audio");
    std::optional<ShownWidget> lookIn;
    std::optional<ShownWidget> fileName;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QList<ShownWidget>> all = screen.read();
            if (!all) {
                return false;
            }
            for (const ShownWidget& w : *all) {
                if (w.window == title && w.objectName == QLatin1String("lookInCombo")) {
                    lookIn = w;
                } else if (w.window == title && w.objectName == QLatin1String("fileNameEdit")) {
                    fileName = w;
                }
            }
            return lookIn && fileName;
        },
        velmo::test::ProgramWidgets::kDeadlineMs))
        << qPrintable(screen.lastTree());
    EXPECT_EQ(QDir(lookIn->name).canonicalPath(), QDir(home).canonicalPath()) << "starts in " << qPrintable(lookIn->name);
    EXPECT_EQ(fileName->value, QStringLiteral("translated_speech.mp3"));
    velmo::test::runChild(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(screen.waitGone(QStringLiteral("Files of type")));
    velmo.quitAndReadLog();
}

} // namespace

// A window showing "Hello world" is shot with the Translate action; the window reads the shot,
// the loopback service translates it, and after "Copy image" the picture xclip takes from the
// clipboard reads as the translation to the tesseract program.
#include "TranslationTestSupport.h"

#include "base/GlobalSettings.h"
#include "core/VelmoScript.h"
#include "screenmanager/JuxScreenManager.h"
#include "translation/JuxTranslateDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace TranslateCopyImageX11Test {

using TranslationTestSupport::LoopbackService;

// Runs the program to its end while this process keeps serving the clipboard it owns. One
// OpenMP thread: tesseract's spinning threads crawl on a loaded machine.
QByteArray runServingClipboard(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
        return {};
    }
    if (!input.isEmpty()) {
        process.write(input);
    }
    process.closeWriteChannel();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120000)) {
        ADD_FAILURE() << qPrintable(program) << " did not finish";
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

class TranslateCopyImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalSettings::instance().system.translateLanguage = QStringLiteral("fr-fr");
        JuxScreenManager::init({});
    }
    void TearDown() override
    {
        for (JuxTranslateDialog* dialog : TranslationTestSupport::openDialogs()) {
            delete dialog;
        }
        VelmoScript::release();
        JuxScreenManager::release();
        GlobalSettings::instance().system.translateLanguage = QStringLiteral("follow_software");
    }

    LoopbackService service;
    TranslationTestSupport::EnglishRecognition recognition;
};

TEST_F(TranslateCopyImage, TheCopiedPictureReadsAsTheTranslation)
{
    QLabel shown;
    const QRect area = TranslationTestSupport::showHelloWorld(shown, service);
    ASSERT_FALSE(area.isEmpty()) << "the window to shoot was not shown";

    runScript(VelmoScript::instance(), QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.Translate)")
                                           .arg(area.x())
                                           .arg(area.y())
                                           .arg(area.width())
                                           .arg(area.height()));
    const QList<JuxTranslateDialog*> dialogs = TranslationTestSupport::openDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    JuxTranslateDialog* dialog = dialogs.first();
    ASSERT_TRUE(dialog->isImageMode());
    ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(*dialog, 60000));
    ASSERT_FALSE(TranslationTestSupport::showsError(*dialog)) << TranslationTestSupport::errorText(*dialog).toStdString();
    ASSERT_EQ(service.server().requestCount(LoopbackService::kImagePath), 1);
    const QJsonArray sent = service.requestBodies(LoopbackService::kImagePath).first().value("blocks").toArray();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].toObject().value("text").toString().simplified(), QStringLiteral("Hello world"));

    QGuiApplication::clipboard()->clear();
    auto* copy = dialog->findChild<QAbstractButton*>(QStringLiteral("imageTranslationCopyButton"));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isVisible());
    QTest::mouseClick(copy, Qt::LeftButton);
    const QByteArray png = runServingClipboard(
        QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                  QStringLiteral("image/png"), QStringLiteral("-o")});
    ASSERT_TRUE(png.startsWith("\x89PNG")) << "no PNG on the clipboard";
    const QString read = QString::fromUtf8(
        runServingClipboard(QStringLiteral("tesseract"), {QStringLiteral("stdin"), QStringLiteral("stdout")}, png));
    EXPECT_EQ(read.simplified(), QStringLiteral("Bonjour le monde"));
}

} // namespace TranslateCopyImageX11Test

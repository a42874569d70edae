// The script command "velmo.translateClipboard()": the clipboard's text or picture opens the
// translation window, whose request reaches the service and whose answer stands beside the source.
#include "TranslationTestSupport.h"

#include "base/GlobalSettings.h"
#include "base/seams/NotificationSeam.h"
#include "core/VelmoScript.h"
#include "support/OcrTextImage.h"
#include "support/QuietSeam.h"
#include "translation/JuxTranslateDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace TranslateClipboardTest {

using TranslationTestSupport::LoopbackService;

class TranslateClipboard : public ::testing::Test
{
protected:
    void SetUp() override { GlobalSettings::instance().system.translateLanguage = QStringLiteral("fr-fr"); }
    void TearDown() override
    {
        for (JuxTranslateDialog* dialog : TranslationTestSupport::openDialogs()) {
            delete dialog;
        }
        GlobalSettings::instance().system.translateLanguage = QStringLiteral("follow_software");
        QGuiApplication::clipboard()->clear();
        VelmoScript::release();
    }

    static QString french(const QString& text)
    {
        return text.trimmed() == QLatin1String("hello") || text.trimmed() == QLatin1String("Hello world")
                   ? QStringLiteral("bonjour")
                   : QStringLiteral("?");
    }

    LoopbackService service;
    TranslationTestSupport::EnglishRecognition recognition;
    QuietSeam<NotificationSeam> quietNotices;
};

TEST_F(TranslateClipboard, TheClipboardsContentIsTranslatedInTheWindow)
{
    service.answerText(french, "en", "fr-fr");
    service.answerImage(french, "en", "fr-fr");
    struct ClipboardCase
    {
        const char* name;
        std::function<QMimeData*()> content;
        const char* path;
        bool imageMode;
    };
    const ClipboardCase cases[] = {
        {"text",
         [] {
             auto* data = new QMimeData;
             data->setText(QStringLiteral("hello"));
             return data;
         },
         LoopbackService::kTextPath, false},
        {"picture",
         [] {
             auto* data = new QMimeData;
             data->setImageData(velmo::test::renderTextImage({QStringLiteral("Hello world")}, 36));
             return data;
         },
         LoopbackService::kImagePath, true},
    };
    for (const ClipboardCase& c : cases) {
        service.server().clearRequests();
        QGuiApplication::clipboard()->setMimeData(c.content());
        const QJSValue value =
            runScript(VelmoScript::instance(), QStringLiteral("velmo.translateClipboard()"));
        EXPECT_TRUE(value.toBool()) << c.name;
        const QList<JuxTranslateDialog*> dialogs = TranslationTestSupport::openDialogs();
        ASSERT_EQ(dialogs.size(), 1) << c.name;
        std::unique_ptr<JuxTranslateDialog> dialog(dialogs.first());
        EXPECT_TRUE(dialog->isVisible()) << c.name;
        EXPECT_EQ(dialog->isImageMode(), c.imageMode) << c.name;
        ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(*dialog, 60000)) << c.name;
        ASSERT_FALSE(TranslationTestSupport::showsError(*dialog))
            << c.name << ": " << TranslationTestSupport::errorText(*dialog).toStdString();
        ASSERT_EQ(service.server().requestCount(c.path), 1) << c.name;
        const QJsonObject body = service.requestBodies(c.path).first();
        EXPECT_EQ(body.value("targetLang").toString(), QStringLiteral("fr-fr")) << c.name;
        if (c.imageMode) {
            // The window read the picture itself: the service got its words, not the picture.
            const QJsonArray blocks = body.value("blocks").toArray();
            ASSERT_EQ(blocks.size(), 1) << c.name;
            EXPECT_EQ(blocks[0].toObject().value("text").toString().trimmed(), QStringLiteral("Hello world"))
                << c.name;
            EXPECT_EQ(dialog->result().value("translatedText").toString(), QStringLiteral("bonjour"))
                << c.name;
        } else {
            EXPECT_EQ(body.value("text").toString(), QStringLiteral("hello")) << c.name;
            EXPECT_EQ(dialog->sourceTextEdit()->toPlainText(), QStringLiteral("hello")) << c.name;
            EXPECT_EQ(dialog->translatedTextEdit()->toPlainText(), QStringLiteral("bonjour")) << c.name;
        }
    }
}

// A picture's rows reach the service as lines of its text blocks, one line a row.
TEST_F(TranslateClipboard, ThePicturesRowsAreSentAsLines)
{
    service.answerImage(french, "en", "fr-fr");
    const QStringList rows = velmo::test::viewerRows(30);
    auto* data = new QMimeData;
    data->setImageData(velmo::test::renderViewerRows(rows));
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(runScript(VelmoScript::instance(), QStringLiteral("velmo.translateClipboard()")).toBool());
    const QList<JuxTranslateDialog*> dialogs = TranslationTestSupport::openDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    std::unique_ptr<JuxTranslateDialog> dialog(dialogs.first());
    ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(*dialog, 120000));
    ASSERT_EQ(service.server().requestCount(LoopbackService::kImagePath), 1);
    QStringList sent;
    for (const QJsonValue& block :
         service.requestBodies(LoopbackService::kImagePath).first().value("blocks").toArray()) {
        sent << block.toObject().value("text").toString();
    }
    EXPECT_EQ(sent.join(QLatin1Char('\n')).split(QLatin1Char('\n')), rows);
}

TEST_F(TranslateClipboard, AnEmptyClipboardOpensNoWindowAndSendsNothing)
{
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    const QJSValue value = runScript(VelmoScript::instance(), QStringLiteral("velmo.translateClipboard()"));
    EXPECT_FALSE(value.toBool());
    EXPECT_TRUE(TranslationTestSupport::openDialogs().isEmpty());
    QTest::qWait(100);
    EXPECT_EQ(service.server().requestCount(), 0);
}

} // namespace TranslateClipboardTest

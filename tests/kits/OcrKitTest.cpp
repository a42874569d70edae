// The recognition kit on real tesseract runs over rendered text: the words agree with the
// tesseract program, every character has a position along its line, the run is off the GUI
// thread and cancelling or deleting it reports nothing.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/JuxOcrObject.h"
#include "support/OcrTextImage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

namespace OcrKitTest {

using velmo::test::debianTessdataFile;
using velmo::test::renderTextImage;
using velmo::test::tesseractProgramWords;
using velmo::test::wordsOf;

JuxOcr::JuxOcrParams englishParams()
{
    JuxOcr::JuxOcrParams params;
    params.recModelPath = debianTessdataFile(QStringLiteral("eng"));
    params.languageCode = QStringLiteral("en-us");
    return params;
}

// Runs a recognition object to its end; false when no signal came.
bool runToEnd(JuxOcr::JuxOcrObject& object)
{
    QSignalSpy finished(&object, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished);
    QSignalSpy failed(&object, &JuxOcr::JuxOcrObject::sigError);
    return QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, 60000);
}

TEST(OcrKit, WordsAgreeWithTheTesseractProgram)
{
    const QImage image = renderTextImage({QStringLiteral("The quick brown fox jumps"),
                                          QStringLiteral("over the lazy dog 1234")});
    JuxOcr::JuxOcrObject object(image, englishParams(), JuxOcr::OcrModeLayout);
    ASSERT_FALSE(object.hasError());
    ASSERT_TRUE(runToEnd(object));
    ASSERT_FALSE(object.hasError()) << object.getError().toString().toStdString();
    const JuxOcr::TextBlockList result = object.getLayoutResult();
    EXPECT_EQ(result.getLanguage(), QStringLiteral("en-us"));
    EXPECT_EQ(wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0)), tesseractProgramWords(image));
    EXPECT_EQ(wordsOf(result.getText(JuxOcr::LayoutAuto, 0, 0)).join(' '),
              QStringLiteral("The quick brown fox jumps over the lazy dog 1234"));
}

TEST(OcrKit, CharacterPositionsRunAlongEachLine)
{
    const QImage image = renderTextImage({QStringLiteral("Hello world")});
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
        image, debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
    ASSERT_FALSE(error.isError());
    ASSERT_EQ(result.size(), 1);
    const JuxOcr::TextLine line = result.blocks().first().lines().first();
    EXPECT_EQ(line.text, QStringLiteral("Hello world"));
    ASSERT_TRUE(line.isConsistent());
    const JuxOcr::RotatedRect box = line.box.toRotatedRect();
    EXPECT_NEAR(box.angle, 0.0, 0.01);
    for (int i = 0; i < line.characterCount(); ++i) {
        EXPECT_LE(line.charLefts[i], line.charCenters[i]);
        EXPECT_LE(line.charCenters[i], line.charRights[i]);
        EXPECT_GE(line.charLefts[i], -1.0f);
        EXPECT_LE(line.charRights[i], box.size.width() + 1);
        if (i > 0) {
            EXPECT_GE(line.charLefts[i], line.charLefts[i - 1]) << i;
        }
    }
    // The line lies where it was drawn: 40 pixels in from the left.
    EXPECT_NEAR(line.box.boundingRect().left(), 40, 6);
}

TEST(OcrKit, HighDpiImagesGiveLogicalPixels)
{
    QImage image = renderTextImage({QStringLiteral("Scaled text")}, 40);
    image.setDevicePixelRatio(2.0);
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
        image, debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
    ASSERT_FALSE(result.isEmpty());
    EXPECT_TRUE(result.isLogicalPixel());
    EXPECT_NEAR(result.blocks().first().boundingRect().left(), 20, 4);
}

TEST(OcrKit, ImagesWithoutTextOrWithTransparency)
{
    struct ImageCase
    {
        const char* name;
        QImage image;
        QString text;
    };
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QImage white(400, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    const ImageCase cases[] = {
        {"1x1 transparent", blank, QString()},
        {"plain white", white, QString()},
        {"text on transparency", renderTextImage({QStringLiteral("Transparent")}, 32, true),
         QStringLiteral("Transparent")},
    };
    for (const ImageCase& c : cases) {
        JuxOcr::JuxOcrError error;
        const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
            c.image, debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
        EXPECT_FALSE(error.isError()) << c.name;
        EXPECT_EQ(result.getText(JuxOcr::LayoutAuto, 0, 0).trimmed(), c.text) << c.name;
    }
}

TEST(OcrKit, FailuresFoundAtConstruction)
{
    JuxOcr::JuxOcrParams noModel = englishParams();
    noModel.recModelPath.clear();
    JuxOcr::JuxOcrObject nullImage(QImage(), englishParams(), JuxOcr::OcrModeLayout);
    JuxOcr::JuxOcrObject missingModel(renderTextImage({QStringLiteral("x")}), noModel, JuxOcr::OcrModeLayout);
    EXPECT_EQ(nullImage.getError().code(), JuxOcr::JuxOcrError::InvalidImage);
    EXPECT_EQ(missingModel.getError().code(), JuxOcr::JuxOcrError::ModelMissing);
    EXPECT_FALSE(nullImage.isRunning());
}

TEST(OcrKit, AModelThatDoesNotLoadIsReportedAsASignal)
{
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("0000.eng.traineddata")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a model");
    broken.close();
    JuxOcr::JuxOcrParams params = englishParams();
    params.recModelPath = broken.fileName();
    JuxOcr::JuxOcrObject object(renderTextImage({QStringLiteral("text")}), params, JuxOcr::OcrModeLayout);
    QSignalSpy failed(&object, &JuxOcr::JuxOcrObject::sigError);
    ASSERT_TRUE(runToEnd(object));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().first().value<JuxOcr::JuxOcrError>().code(), JuxOcr::JuxOcrError::EngineInitFailed);
}

TEST(OcrKit, CancelledOrDeletedRunsReportNothing)
{
    const QImage image = renderTextImage({QStringLiteral("cancel me"), QStringLiteral("please")});
    JuxOcr::JuxOcrObject cancelled(image, englishParams(), JuxOcr::OcrModeLayout);
    QSignalSpy finished(&cancelled, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished);
    QSignalSpy failed(&cancelled, &JuxOcr::JuxOcrObject::sigError);
    cancelled.cancel();
    {
        // Deleted at once while its worker runs: the worker finds no owner to report to.
        JuxOcr::JuxOcrObject deleted(image, englishParams(), JuxOcr::OcrModeLayout);
    }
    // A later run ends normally, so the earlier two had their chance to report.
    JuxOcr::JuxOcrObject later(image, englishParams(), JuxOcr::OcrModeLayout);
    ASSERT_TRUE(runToEnd(later));
    QThreadPool::globalInstance()->waitForDone(60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count() + failed.count(), 0);
}

// Its own suite, so its own process: the shutdown is for good.
TEST(OcrKitShutdown, CancelsRunningRunsAndRefusesLaterOnes)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
        lines << QStringLiteral("line %1 of a page that takes a while to read").arg(i);
    }
    JuxOcr::JuxOcrObject running(renderTextImage(lines), englishParams(), JuxOcr::OcrModeLayout);
    ASSERT_FALSE(running.hasError());
    QSignalSpy finished(&running, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished);
    QSignalSpy failed(&running, &JuxOcr::JuxOcrObject::sigError);
    EXPECT_TRUE(JuxOcr::JuxOcrObject::shutdown(60000)) << "the run ended within the wait";
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count() + failed.count(), 0) << "a cancelled run reports nothing";

    JuxOcr::JuxOcrObject later(renderTextImage({QStringLiteral("too late")}), englishParams(),
                               JuxOcr::OcrModeLayout);
    ASSERT_TRUE(later.hasError());
    EXPECT_EQ(later.getError().code(), JuxOcr::JuxOcrError::Cancelled);
    EXPECT_TRUE(JuxOcr::JuxOcrObject::shutdown(0)) << "a second shutdown finds nothing running";
}

TEST(OcrKit, ModelNamesOfTheLanguages)
{
    struct ModelCase
    {
        const char* code;
        const char* tessLanguage;
    };
    const ModelCase cases[] = {{"zh-cn", "chi_sim"}, {"zh-cht", "chi_tra"}, {"en-us", "eng"}, {"ja-jp", "jpn"},
                               {"ko-kr", "kor"},     {"fr-fr", "fra"},      {"de-de", "deu"}, {"es-es", "spa"},
                               {"pt-pt", "por"},     {"zh-cn-flash", "chi_sim"}};
    for (const ModelCase& c : cases) {
        const JuxOcr::ModelParams params = JuxOcr::getModelParams(QLatin1String(c.code));
        const QString language = JuxOcr::tesseractLanguageOfModel(params.recModelFileName);
        EXPECT_TRUE(language.endsWith(QLatin1Char('.') + QLatin1String(c.tessLanguage))) << c.code;
        EXPECT_EQ(language.indexOf(QLatin1Char('.')), 32) << c.code;
        EXPECT_EQ(params.detModelFileName, JuxOcr::getDefaultDetModelFileName());
    }
    EXPECT_TRUE(JuxOcr::getModelParams(QStringLiteral("xx-yy")).recModelFileName.isEmpty());
    EXPECT_EQ(JuxOcr::getLanguageString(QStringLiteral("de-de")), QStringLiteral("German"));
    EXPECT_TRUE(JuxOcr::tesseractLanguageOfModel(QStringLiteral("model.bin")).isEmpty());
}

} // namespace

namespace OcrKitTest {

TEST(OcrKit, ModelNamesBeginWithTheMd5OfDebiansFiles)
{
    for (const auto& pair : {std::make_pair("en-us", "eng"), std::make_pair("de-de", "deu")}) {
        QFile file(debianTessdataFile(QLatin1String(pair.second)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray md5 = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        EXPECT_TRUE(JuxOcr::getModelParams(QLatin1String(pair.first)).recModelFileName.startsWith(QLatin1String(md5)))
            << pair.first;
    }
}

} // namespace

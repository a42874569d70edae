// The formula window on an X server with the real typesetting worker and a loopback recognition
// service: what one recognition shows, the request it sent, an edit the worker refuses, and
// saving (the SVG as outlines only, the clipboard left as the user had it, the Word document as
// pandoc reads it, "Open in Word" through the desktop's handler for Word documents).
#include "LoopbackFormulaService.h"
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "platform/kits/TeXRender.h"
#include "support/ChildProcess.h"
#include "support/FileDialogDriver.h"
#include "support/ImportedParts.h"
#include "support/OtherProgramsClipboard.h"
#include "support/RecordingHandler.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FormulaWindowX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(service.isReady());
    }
    void TearDown() override { dialog.reset(); }

    void recognise(const QImage& picture)
    {
        service.answer(formulas);
        dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        dialog->show();
        dialog->recognize(picture);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(), 20000);
    }

    template <typename T>
    T* child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

    QJsonArray formulas{"\\frac{a}{b}", "x^2", "\\sqrt{2}"};
    formulaservicetest::LoopbackFormulaService service;
    std::unique_ptr<JuxFormulaRecDialog> dialog;
};

TEST_F(FormulaWindowX11, ThreeFormulasFromTheServiceAreListedAndShown)
{
    QImage picture(317, 93, QImage::Format_RGB32);
    picture.fill(Qt::white);
    recognise(picture);

    EXPECT_EQ(dialog->findChild<FormulaCountBadgeLabel*>()->text(), QStringLiteral("3"));
    auto* list = child<JuxFormulaListWidget>("listFormula");
    ASSERT_EQ(list->count(), 4);
    EXPECT_TRUE(list->rowWidget(0)->isSelected());
    auto* editor = child<QPlainTextEdit>("edtLatexText");
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->toPlainText().count(QStringLiteral("$$")), 6);
    for (int r = 1; r < list->count(); ++r) {
        EXPECT_GT(list->rowWidget(r)->formulaRender()->renderSize().width(), 0);
    }

    ASSERT_EQ(service.requestCount(), 1);
    const QJsonObject body = service.firstRequestBody();
    EXPECT_EQ(body.keys(), QStringList{"imageUrl"});
    const QString url = body.value("imageUrl").toString();
    const QString prefix = QStringLiteral("data:image/jpeg;base64,");
    ASSERT_TRUE(url.startsWith(prefix));
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "JPEG").size(),
              picture.size());
}

TEST_F(FormulaWindowX11, AnEditTheWorkerRefusesKeepsThePicture)
{
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    recognise(picture);
    auto* list = child<JuxFormulaListWidget>("listFormula");
    QTest::mouseClick(list->rowWidget(2), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    auto* editor = child<QPlainTextEdit>("edtLatexText");
    ASSERT_FALSE(editor->isReadOnly());
    JuxFormulaRender* second = list->rowWidget(2)->formulaRender();
    const QSize shown = second->renderSize();

    editor->setPlainText(QStringLiteral("\\frac{a}{"));
    EXPECT_TRUE(child<QLabel>("latexErrorLabel")->isVisible());
    EXPECT_EQ(second->latexFormula(), QStringLiteral("x^2"));
    EXPECT_EQ(second->renderSize(), shown);

    const qint64 before = list->rowWidget(2)->previewPixmap(QSize(180, 60)).cacheKey();
    editor->setPlainText(QStringLiteral("\\frac{a}{c}"));
    EXPECT_FALSE(child<QLabel>("latexErrorLabel")->isVisible());
    EXPECT_EQ(second->latexFormula(), QStringLiteral("\\frac{a}{c}"));
    EXPECT_NE(list->rowWidget(2)->previewPixmap(QSize(180, 60)).cacheKey(), before);
}

TEST_F(FormulaWindowX11, SvgFilesHoldOutlinesOnly)
{
    formulas = QJsonArray{"\\text{Gr\u00f6\u00dfe \u4e2d} = x^2", "\\frac{a}{b}"};
    recognise(QImage(200, 80, QImage::Format_RGB32));
    auto* list = child<JuxFormulaListWidget>("listFormula");
    // The typeset picture has text the math fonts lack: MathJax leaves it as text.
    ASSERT_TRUE(list->rowWidget(1)->formulaRender()->getTeXRender()->svg().contains("<text"));
    QTemporaryDir out;
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        list->setCurrentRow(row);
        const QString path = out.filePath(QStringLiteral("f%1.svg").arg(row));
        ASSERT_TRUE(dialog->saveSvgToFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        EXPECT_FALSE(svg.contains("<text"));
        EXPECT_TRUE(svg.contains("<path"));
        const QString png = path + QStringLiteral(".png");
        const velmo::test::ChildResult r = velmo::test::runChild(QStringLiteral("rsvg-convert"), {path, "-o", png});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QImage image(png);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 100);
    }
}

TEST_F(FormulaWindowX11, SavingAPictureLeavesTheClipboardAlone)
{
    recognise(QImage(200, 80, QImage::Format_RGB32));
    ASSERT_TRUE(velmo::test::copyTextAsAnotherProgram(QStringLiteral("copied before the save")));

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("formulas.png"));
    velmo::test::FileDialogDriver driver([&](QFileDialog* d) {
        velmo::test::FileDialogDriver::typeFileName(d, path);
        static_cast<QDialog*>(d)->accept();
    });
    QTest::mouseClick(child<QWidget>("btnFormulaSave"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
    EXPECT_FALSE(QImage(path).isNull());
    EXPECT_EQ(velmo::test::clipboardTextOfX(), QStringLiteral("copied before the save"));
}

// The Office Math paragraphs of a Word document, as unzip reads its body.
int officeMathCount(const QString& docx)
{
    const velmo::test::ChildResult r = velmo::test::runChild(QStringLiteral("unzip"), {"-p", docx, "word/document.xml"});
    return r.exitCode == 0 ? r.out.count(QStringLiteral("<m:oMath>")) + r.out.count(QStringLiteral("<m:oMath ")) : -1;
}

TEST_F(FormulaWindowX11, WordDocumentsReadBackInPandoc)
{
    recognise(QImage(200, 80, QImage::Format_RGB32));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("formulas.docx"));
    ASSERT_TRUE(dialog->saveDocxToFile(path));
    EXPECT_EQ(officeMathCount(path), 3);
    const velmo::test::ChildResult r =
        velmo::test::runChild(QStringLiteral("pandoc"), {"-f", "docx", "-t", "latex", path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QString latex = r.out;
    latex.remove(QLatin1Char(' '));
    for (const char* formula : {"\\frac{a}{b}", "x^{2}", "\\sqrt{2}"}) {
        EXPECT_TRUE(latex.contains(QLatin1String(formula))) << formula << " in " << r.out.toStdString();
    }
}

// "Open in Word" with a handler for Word documents that only records what it was given, made
// the default in the test's own data and configuration folders, as a desktop would.
TEST_F(FormulaWindowX11, OpenInWordHandsAPrivateDocumentToTheDesktopsHandler)
{
    ASSERT_TRUE(velmo::test::installRecordingHandler(
        QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")));
    QTemporaryDir records;
    const QString record = records.filePath(QStringLiteral("record"));
    velmo::test::ScopedEnv recordTo("VELMO_ARG_RECORD", record.toUtf8().constData());

    recognise(QImage(200, 80, QImage::Format_RGB32));
    QStringList opened;
    for (int open = 0; open < 2; ++open) {
        QFile::remove(record);
        QTest::mouseClick(child<QWidget>("btnFormulaOpenDocx"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
        const QString document = velmo::test::recordedArgument(record);
        ASSERT_FALSE(document.isEmpty());
        opened << document;
        EXPECT_EQ(QFileInfo(document).fileName(), QStringLiteral("all_formulas.docx"));
        EXPECT_EQ(officeMathCount(document), 3);
        struct stat folder;
        ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(document).absolutePath()).constData(), &folder), 0);
        EXPECT_TRUE(S_ISDIR(folder.st_mode));
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(folder.st_uid, ::getuid());
    }
    EXPECT_NE(QFileInfo(opened.at(0)).absolutePath(), QFileInfo(opened.at(1)).absolutePath());
    // Only what the window made: the document, then its folder if that is empty now.
    for (const QString& document : opened) {
        QFile::remove(document);
        QDir().rmdir(QFileInfo(document).absolutePath());
    }
}

} // namespace

// The formula pin over a fake typesetting engine: which copied texts become formula pins and which
// fall through to the text pin, the picture without its delimiters, the menu, the copies as LaTeX,
// HTML and MathML, the SVG file and its toasts, the private Word document, and the restart.
#include "PinTestSupport.h"

#include "formularec/JuxFormulaRender.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/latex/FormulaDelimiters.h"
#include "pins/kinds/latex/PinGraphicsLatexItem.h"
#include "pins/kinds/latex/PinWindowLatex.h"
#include "pins/kinds/text/PinWindowText.h"
#include "support/ChildProcess.h"
#include "support/FileDialogDriver.h"
#include "support/fakes/FakeTypesetEngine.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;
using velmo::test::FileDialogDriver;

namespace {

// Receives the "file" URLs the pin asks the desktop to open.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;

public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

class LatexPinTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        TypesetEngine::setBackendForTest(&engine);
    }
    void TearDown() override
    {
        PinFixture::TearDown();
        TypesetEngine::setBackendForTest(nullptr);
    }

    PinWindow* pinText(const QString& text, const QString& html = QString())
    {
        QMimeData mime;
        mime.setText(text);
        if (!html.isEmpty()) {
            mime.setHtml(html);
        }
        return route()->LoadPinWindowFromMimeData(&mime, nullptr);
    }
    PinWindowLatex* pinFormula(const QString& text)
    {
        auto* pin = qobject_cast<PinWindowLatex*>(pinText(text));
        EXPECT_NE(pin, nullptr) << text.toStdString();
        return pin;
    }
    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
    // Answers the save dialog with `path`.
    void saveSvgAs(PinWindowLatex* pin, const QString& path)
    {
        FileDialogDriver driver([&](QFileDialog* dialog) {
            // selectFile leaves a focused name field as it is.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        pin->saveAsSvg();
        EXPECT_TRUE(driver.seen);
    }

    FakeTypesetEngine engine;
};

} // namespace

TEST(FormulaDelimiters, DollarPairsComeOffOneStepAtATime)
{
    struct Case
    {
        const char* text;
        const char* expected;
        bool inlineFormula;
    };
    const Case cases[] = {
        {"$$\\frac{a}{b}$$", "\\frac{a}{b}", false},
        {"  $$ x^2 $$\n", "x^2", false},
        {"$x$", "x", true},
        {"$ y $", "y", true},
        // The display step first, then the inline one on what is left.
        {"$$ $z$ $$", "z", true},
        // Starts with $$ but ends with one $: only the single pair comes off.
        {"$$x$", "$x", true},
        {"$$$", "$", true},
        {"$", "$", false},
        {"$$", "", true},
        {"x+y", "x+y", false},
        {"$a$ and $b$", "a$ and $b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool inlineFormula = !c.inlineFormula;
        EXPECT_EQ(stripFormulaDelimiters(QString::fromLatin1(c.text), &inlineFormula),
                  QLatin1String(c.expected));
        EXPECT_EQ(inlineFormula, c.inlineFormula);
    }
}

TEST_F(LatexPinTest, FormulaTextBecomesAFormulaPinOtherTextATextPin)
{
    const QString formula = QStringLiteral("\\frac{a}{b}");
    struct Case
    {
        QString text;
        bool formula;
    };
    const Case cases[] = {
        {QStringLiteral("$$\\frac{a}{b}$$"), true},
        {QStringLiteral("\\sum_{i=1}^{n} i^2"), true},
        {QStringLiteral("$x$"), true},
        {QStringLiteral("hello world"), false},
        {QStringLiteral("C:\\Users\\alpha"), false},
        // The renderer refuses these.
        {QStringLiteral("\\frac{a}{b}}"), false},
        {QStringLiteral("\\alpha + \\undefined{x}"), false},
        // The length counts as copied, spaces and all.
        {formula + QString(PinWindowLatex::kMaxFormulaLength - 1 - formula.size(), QLatin1Char(' ')), true},
        {formula + QString(PinWindowLatex::kMaxFormulaLength - formula.size(), QLatin1Char(' ')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString() + " length " + std::to_string(c.text.size()));
        PinWindow* pin = pinText(c.text);
        ASSERT_NE(pin, nullptr);
        if (c.formula) {
            EXPECT_NE(qobject_cast<PinWindowLatex*>(pin), nullptr);
            EXPECT_EQ(pin->record().type(), QStringLiteral("Latex"));
        } else {
            EXPECT_NE(qobject_cast<PinWindowText*>(pin), nullptr);
            EXPECT_EQ(pin->record().type(), QStringLiteral("Text"));
        }
        pin->destoryPinNoConfirm();
        settle();
    }
}

TEST_F(LatexPinTest, PictureIsTheFormulaWithoutDollarsOnAWhiteCard)
{
    PinWindowLatex* pin = pinFormula(QStringLiteral("$$\\frac{a}{b}$$"));
    ASSERT_NE(pin, nullptr);
    ASSERT_NE(pin->formulaRender(), nullptr);
    EXPECT_EQ(pin->formulaRender()->latexFormula(), QStringLiteral("\\frac{a}{b}"));
    EXPECT_EQ(engine.requests.last().latex, QStringLiteral("\\frac{a}{b}"));
    // The stored text is the copied one.
    EXPECT_EQ(pin->pinData().value(QStringLiteral("MimeText")).toString(),
              QStringLiteral("$$\\frac{a}{b}$$"));
    EXPECT_EQ(pin->record().value(QStringLiteral("mimeText")).toString(), QStringLiteral("$$\\frac{a}{b}$$"));

    PinGraphicsLatexItem* item = pin->formulaItem();
    ASSERT_NE(item, nullptr);
    const double ratio = item->scale();
    const QSize picture = pin->formulaRender()->renderSize();
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, picture.width(), picture.height()));
    EXPECT_EQ(item->pos(), QPointF(10 * ratio, 10 * ratio));
    const QSize expected =
        QSizeF(picture.width() * ratio + 20 * ratio, picture.height() * ratio + 20 * ratio).toSize();
    EXPECT_EQ(pin->srcGeometry().size(), expected);

    // Black ink on white: the fake draws the formula as one filled box.
    QImage image(pin->srcGeometry().size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    pin->scene()->render(&painter, QRectF(QPointF(0, 0), image.size()), pin->scene()->sceneRect());
    painter.end();
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    const QPointF middle = item->mapToScene(item->boundingRect().center());
    EXPECT_LT(qGray(image.pixel(middle.toPoint())), 40);
}

TEST_F(LatexPinTest, MenuOffersTheFormulaEntriesFirstAndKeepsThem)
{
    PinWindowLatex* pin = pinFormula(QStringLiteral("x^{2}"));
    ASSERT_NE(pin, nullptr);
    std::unique_ptr<QMenu> menu(pin->buildMenu());
    const QStringList entries = pinMenuEntries(menu.get());
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries.mid(0, 4),
              (QStringList{QStringLiteral("Save as SVG"), QStringLiteral("Copy as MathML formula"),
                           QStringLiteral("Copy as Latex Code"), QStringLiteral("Open Word Document")}));
    QAction* save = entry(menu.get(), QStringLiteral("Save as SVG"));
    std::unique_ptr<QMenu> again(pin->buildMenu());
    EXPECT_EQ(entry(again.get(), QStringLiteral("Save as SVG")), save);
    EXPECT_EQ(pinMenuEntries(again.get()).count(QStringLiteral("Save as SVG")), 1);
}

TEST_F(LatexPinTest, CopiesCarryTheCopiedTextAndEscapedHtml)
{
    const QString text = QStringLiteral("$a<b \\& c>d$");
    PinWindowLatex* pin = pinFormula(text);
    ASSERT_NE(pin, nullptr);
    std::unique_ptr<QMimeData> mime(pin->toMimeData(nullptr));
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), text);
    EXPECT_EQ(mime->html(), QStringLiteral("<latex>$a&lt;b \\&amp; c&gt;d$</latex>"));
    // Pasted as HTML, the formula reads as it was written.
    QTextDocument pasted;
    pasted.setHtml(mime->html());
    EXPECT_EQ(pasted.toPlainText(), text);

    std::unique_ptr<QMenu> menu(pin->buildMenu());
    QApplication::clipboard()->clear();
    entry(menu.get(), QStringLiteral("Copy as Latex Code"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST_F(LatexPinTest, MathMLCopyConvertsTheFormulaWithoutDelimiters)
{
    struct Case
    {
        const char* text;
        const char* mathml;
    };
    // The fake's MathML holds the formula's text in one <mi>.
    const Case cases[] = {
        {"$$\\frac{a}{b}$$", "display=\"block\"><mi>\\frac{a}{b}</mi>"},
        {"\\sqrt{x}", "display=\"block\"><mi>\\sqrt{x}</mi>"},
        {"$x_{1}$", "display=\"inline\"><mi>x_{1}</mi>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PinWindowLatex* pin = pinFormula(QString::fromLatin1(c.text));
        ASSERT_NE(pin, nullptr);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        pin->copyAsMathML();
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith(QStringLiteral("<math"))) << copied.toStdString();
        EXPECT_TRUE(copied.contains(QLatin1String(c.mathml))) << copied.toStdString();
        pin->destoryPinNoConfirm();
        settle();
    }
    // A formula without MathML leaves the clipboard alone and says nothing.
    engine.rejectMathMLContaining = QStringLiteral("\\beta");
    PinWindowLatex* pin = pinFormula(QStringLiteral("\\beta"));
    ASSERT_NE(pin, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    mToasts.toasts.clear();
    pin->copyAsMathML();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(mToasts.toasts.isEmpty());
}

TEST_F(LatexPinTest, SvgSaveNamesTheFileOnlyWhenItWasWritten)
{
    PinWindowLatex* pin = pinFormula(QStringLiteral("$$\\frac{a}{b}$$"));
    ASSERT_NE(pin, nullptr);
    QTemporaryDir out;
    struct Case
    {
        QString chosen;
        QString written;
    };
    const Case cases[] = {
        {out.filePath(QStringLiteral("plain")), out.filePath(QStringLiteral("plain.svg"))},
        {out.filePath(QStringLiteral("upper.SVG")), out.filePath(QStringLiteral("upper.SVG"))},
        {out.filePath(QStringLiteral("other.png")), out.filePath(QStringLiteral("other.png.svg"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        mToasts.toasts.clear();
        saveSvgAs(pin, c.chosen);
        const QFileInfo file(c.written);
        ASSERT_TRUE(file.isFile())
            << QDir(out.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString()
            << mToasts.toasts.join(QLatin1Char(' ')).toStdString();
        EXPECT_GT(file.size(), 0);
        EXPECT_EQ(mToasts.toasts,
                  QStringList{QStringLiteral("SVG saved successfully: %1").arg(file.fileName())});
    }
    const velmo::test::ChildResult lint =
        velmo::test::runChild(QStringLiteral("xmllint"), {QStringLiteral("--noout"), cases[0].written});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    // A folder that is not there: no file, and the toast says so.
    mToasts.toasts.clear();
    const QString missing = out.filePath(QStringLiteral("gone/formula.svg"));
    saveSvgAs(pin, missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_EQ(mToasts.toasts.size(), 1);
    EXPECT_FALSE(mToasts.toasts.first().startsWith(QStringLiteral("SVG saved successfully")));
    EXPECT_TRUE(mToasts.toasts.first().contains(QStringLiteral("Failed")))
        << mToasts.toasts.first().toStdString();
}

TEST_F(LatexPinTest, WordDocumentGoesToAPrivateFolderUnderItsOwnName)
{
    OpenedFiles opened;
    PinWindowLatex* pin = pinFormula(QStringLiteral("$$\\frac{a}{b}$$"));
    ASSERT_NE(pin, nullptr);
    for (int exportNo = 0; exportNo < 2; ++exportNo) {
        SCOPED_TRACE(exportNo);
        mToasts.toasts.clear();
        pin->openWordDocument();
        ASSERT_EQ(opened.paths.size(), exportNo + 1);
        EXPECT_EQ(mToasts.toasts,
                  QStringList{QStringLiteral("Formula generated successfully, opening document...")});
    }
    // The same document written over, in a folder nobody else may enter.
    EXPECT_EQ(opened.paths.at(0), opened.paths.at(1));
    const QString document = opened.paths.first();
    EXPECT_EQ(QFileInfo(document).fileName(), QStringLiteral("formula.docx"));
    struct stat folder;
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(document).absolutePath()).constData(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, ::getuid());
    EXPECT_NE(QFileInfo(document).absolutePath(), QDir::cleanPath(QDir::tempPath()));
    const velmo::test::ChildResult body = velmo::test::runChild(
        QStringLiteral("unzip"), {QStringLiteral("-p"), document, QStringLiteral("word/document.xml")});
    EXPECT_TRUE(body.out.contains(QStringLiteral("<m:oMath"))) << body.out.toStdString();
    EXPECT_TRUE(body.out.contains(QStringLiteral("\\frac{a}{b}"))) << body.out.toStdString();

    // A folder removed since is made again, private as before.
    QFile::remove(document);
    QDir().rmdir(QFileInfo(document).absolutePath());
    pin->openWordDocument();
    ASSERT_EQ(opened.paths.size(), 3);
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(opened.paths.last()).absolutePath()).constData(), &folder),
              0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFileInfo(opened.paths.last()).isFile());
    QFile::remove(opened.paths.last());
    QDir().rmdir(QFileInfo(opened.paths.last()).absolutePath());
}

TEST_F(LatexPinTest, WordExportFailuresAreToastedAndOpenNothing)
{
    OpenedFiles opened;
    struct Case
    {
        const char* formula;
        // Set after the pin is made, so it is typeset first.
        QString rejectMathML;
        QString reject;
        const char* toast;
    };
    const Case cases[] = {
        {"\\gamma", QStringLiteral("\\gamma"), QString(), "Failed to convert LaTeX to MathML"},
        // The fake refuses Office Math for MathML that holds this text.
        {"\\delta", QString(), QStringLiteral("display=\"block\""), "Failed to convert MathML to OMML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        PinWindowLatex* pin = pinFormula(QString::fromLatin1(c.formula));
        ASSERT_NE(pin, nullptr);
        engine.rejectMathMLContaining = c.rejectMathML;
        engine.rejectContaining = c.reject;
        mToasts.toasts.clear();
        pin->openWordDocument();
        EXPECT_EQ(mToasts.toasts, QStringList{QLatin1String(c.toast)});
        EXPECT_TRUE(opened.paths.isEmpty());
        engine.rejectMathMLContaining.clear();
        engine.rejectContaining = QStringLiteral("\\undefined");
        pin->destoryPinNoConfirm();
        settle();
    }
}

TEST_F(LatexPinTest, ComesBackAfterARestartUnlessItNoLongerTypesets)
{
    PinWindowLatex* pin = pinFormula(QStringLiteral("$$\\int_0^1 x\\,dx$$"));
    ASSERT_NE(pin, nullptr);
    const QSize size = pin->srcGeometry().size();
    const QString typeset = pin->formulaRender()->latexFormula();
    pin->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowLatex*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->srcGeometry().size(), size);
    ASSERT_NE(back->formulaRender(), nullptr);
    EXPECT_EQ(back->formulaRender()->latexFormula(), typeset);
    EXPECT_EQ(back->record().type(), QStringLiteral("Latex"));
    back->saveData();

    // A formula the renderer refuses now: no pin, and its row and files go.
    engine.rejectContaining = QStringLiteral("\\int");
    PinWindowRoute* third = restart();
    EXPECT_TRUE(third->pins().isEmpty());
    EXPECT_EQ(countRows(QStringLiteral("type = 'Latex'")), 0);
    EXPECT_TRUE(dataFiles().isEmpty()) << dataFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(LatexPinTest, StoredTextTheClipboardWouldNotTakeBuildsNoPin)
{
    const QVariant stored[] = {
        QVariant(QStringLiteral("\\alpha") + QString(PinWindowLatex::kMaxFormulaLength, QLatin1Char(' '))),
        QVariant(QStringList{QStringLiteral("\\alpha")}),
        QVariant(42),
    };
    for (const QVariant& value : stored) {
        SCOPED_TRACE(value.typeName());
        PinWindowLatex* pin = pinFormula(QStringLiteral("\\alpha"));
        ASSERT_NE(pin, nullptr);
        // Taken out first: a one-entry list compares equal to its text.
        pin->pinData().remove(QStringLiteral("MimeText"));
        pin->pinData().setValue(QStringLiteral("MimeText"), value);
        pin->saveData();
        const int requests = engine.requests.size();
        PinWindowRoute* next = restart();
        EXPECT_TRUE(next->pins().isEmpty());
        EXPECT_EQ(countRows(QStringLiteral("type = 'Latex'")), 0);
        // Refused before the renderer is asked.
        EXPECT_EQ(engine.requests.size(), requests);
    }
}

#include "PinWindowLatexTest.moc"

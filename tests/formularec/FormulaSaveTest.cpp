// Saving the formula window's formulas: the save dialog's remembered folder and filter, the
// writer a chosen name leads to, the files as other programs read them, the SVG canvas, an
// existing file kept whole when a save fails, and the Word document of the formulas that convert.
#include "FormulaWindowFixture.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "support/ChildProcess.h"
#include "support/FileDialogDriver.h"
#include "support/FullDisk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>

namespace {

using namespace formulawindowtest;
using velmo::kits::TypesetRequest;
using velmo::kits::TypesetResult;
using velmo::test::FileDialogDriver;
using velmo::test::runChild;

// Formulas written "box:WxH" typeset as a solid box of exactly that size; others as the fake does.
class BoxTypesetEngine : public FakeTypesetEngine
{
public:
    TypesetResult typeset(const TypesetRequest& request) override
    {
        if (!request.latex.startsWith(QLatin1String("box:"))) {
            return FakeTypesetEngine::typeset(request);
        }
        const QStringList wh = request.latex.mid(4).split(QLatin1Char('x'));
        TypesetResult r;
        r.status = TypesetResult::Status::Done;
        r.picture.width = wh.value(0).toInt();
        r.picture.height = wh.value(1).toInt();
        const QByteArray w = QByteArray::number(r.picture.width);
        const QByteArray h = QByteArray::number(r.picture.height);
        r.picture.main = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                         "\" viewBox=\"0 0 " + w + " " + h + "\"><rect width=\"" + w + "\" height=\"" + h +
                         "\" fill=\"currentColor\"/></svg>";
        r.picture.svg = r.picture.main;
        return r;
    }
};

// While alive, this thread obeys file permissions even as root (without the capabilities that
// pass over them), so a read-only folder refuses a write as it would for a user.
class ObeyFilePermissions
{
public:
    ObeyFilePermissions()
    {
        if (::geteuid() != 0) {
            return;
        }
        mHeader.version = _LINUX_CAPABILITY_VERSION_3;
        mHeader.pid = 0;
        if (::syscall(SYS_capget, &mHeader, mSaved) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2] = {mSaved[0], mSaved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        mLowered = ::syscall(SYS_capset, &mHeader, lowered) == 0;
    }
    ~ObeyFilePermissions()
    {
        if (mLowered) {
            ::syscall(SYS_capset, &mHeader, mSaved);
        }
    }
    bool effective() const { return ::geteuid() != 0 || mLowered; }

private:
    __user_cap_header_struct mHeader{};
    __user_cap_data_struct mSaved[2]{};
    bool mLowered = false;
};

const QString kDirKey = QStringLiteral("FormulaRec.SaveDir");
const QString kFilterKey = QStringLiteral("FormulaRec.SaveFilter");

// An invalid value stands for a key never written.
void store(const QString& key, const QVariant& value)
{
    if (value.isValid()) {
        LocalStorage.set(key, value);
    } else {
        LocalStorage.remove(key);
    }
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FormulaSave : public FormulaWindow
{
protected:
    void SetUp() override
    {
        FormulaWindow::SetUp();
        TypesetEngine::setBackendForTest(&boxes);
        boxes.start();
        ASSERT_TRUE(outDir.isValid());
    }
    void TearDown() override
    {
        FormulaWindow::TearDown();
        LocalStorage.remove(kDirKey);
        LocalStorage.remove(kFilterKey);
    }
    QString out(const QString& name) const { return outDir.filePath(name); }
    static QString filter(int i) { return JuxFormulaRecDialog::saveFilters().at(i); }

    BoxTypesetEngine boxes;
    QTemporaryDir outDir;
};

TEST(FormulaSaveFilters, SuffixFollowsTheFirstMatchingWord)
{
    const struct
    {
        const char* filter;
        const char* suffix;
    } cases[] = {
        {"PNG Image (*.png)", "png"},
        {"BMP Image (*.bmp)", "bmp"},
        {"JPEG Image (*.jpg)", "jpg"},
        {"jpg pictures", "jpg"},
        {"WebP Image (*.webp)", "webp"},
        {"AVIF Image (*.avif)", "avif"},
        {"SVG File (*.svg)", "svg"},
        {"Word Document (*.docx)", "docx"},
        {"docx", "docx"},
        {"bmp or svg", "bmp"},
        {"Bild (*.gif)", "png"},
        {"", "png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JuxFormulaRecDialog::suffixForSaveFilter(QString::fromUtf8(c.filter)),
                  QLatin1String(c.suffix))
            << c.filter;
    }
}

TEST_F(FormulaSave, TheDialogOpensWhereAndHowTheLastSaveLeftIt)
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(docs));
    const QString gone = out(QStringLiteral("removed-since"));
    const struct
    {
        const char* name;
        QVariant storedDir;
        QVariant storedFilter;
        int row;
        QString dir;
        QString filter;
        QString file;
    } cases[] = {
        {"first save ever", {}, {}, 0, docs, filter(0), "all_formulas.png"},
        {"third formula current", {}, {}, 3, docs, filter(0), "formula_3.png"},
        {"remembered SVG filter", outDir.path(), filter(5), 0, outDir.path(), filter(5), "all_formulas.svg"},
        {"filter text of another language", outDir.path(), "PNG-Bild (*.png)", 0, outDir.path(), filter(0),
         "all_formulas.png"},
        {"folder removed since", gone, filter(3), 0, QDir::homePath(), filter(3), "all_formulas.webp"},
        {"empty folder", QString(), filter(1), 0, QDir::homePath(), filter(1), "all_formulas.bmp"},
    };
    answer({"x", "y", "z"});
    recognised();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(kDirKey, c.storedDir);
        store(kFilterKey, c.storedFilter);
        list()->setCurrentRow(c.row);
        QString dir;
        QString chosenFilter;
        QString name;
        QString caption;
        FileDialogDriver driver([&](QFileDialog* d) {
            dir = d->directory().absolutePath();
            chosenFilter = d->selectedNameFilter();
            name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            caption = d->windowTitle();
            d->reject();
        });
        dialog->saveFormulaFile();
        ASSERT_TRUE(driver.seen);
        EXPECT_EQ(caption, QStringLiteral("Save Formula"));
        EXPECT_EQ(QDir(dir).canonicalPath(), QDir(c.dir).canonicalPath());
        EXPECT_EQ(chosenFilter, c.filter);
        EXPECT_EQ(name, c.file);
        EXPECT_TRUE(toastTexts().isEmpty()) << toastTexts().join('|').toStdString();
    }
}

TEST_F(FormulaSave, TheNameAsWrittenDecidesTheWriterAndOtherProgramsReadTheFile)
{
    const struct
    {
        int filter;
        const char* typed;
        const char* written;
        QStringList check; // program and arguments; %1 is the written file
        const char* says;  // in its output; empty: its exit code alone
    } cases[] = {
        {0, "a.png", "a.png", {"file", "-b", "%1"}, "PNG image data"},
        {1, "b.bmp", "b.bmp", {"file", "-b", "%1"}, "PC bitmap"},
        {0, "c.jpeg", "c.jpeg", {"file", "-b", "%1"}, "JPEG image data"},
        {3, "d", "d.webp", {"webpinfo", "%1"}, "No error detected"},
        {4, "e.avif", "e.avif", {"avifdec", "%1", "%1.png"}, ""},
        {5, "f.svg", "f.svg", {"xmllint", "--noout", "%1"}, ""},
        {6, "g", "g.docx", {"unzip", "-t", "%1"}, "No errors detected"},
        // A typed suffix of another offered format picks it; one of no offered format gets the
        // chosen one's added.
        {6, "h.png", "h.png", {"file", "-b", "%1"}, "PNG image data"},
        {0, "i.docx", "i.docx", {"unzip", "-t", "%1"}, "No errors detected"},
        {5, "j.txt", "j.txt.svg", {"xmllint", "--noout", "%1"}, ""},
        {1, "k.gif", "k.gif.bmp", {"file", "-b", "%1"}, "PC bitmap"},
    };
    answer({"box:100x30", "box:80x50"});
    recognised();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FileDialogDriver driver([&](QFileDialog* d) {
            d->selectNameFilter(filter(c.filter));
            FileDialogDriver::typeFileName(d, out(QString::fromLatin1(c.typed)));
            static_cast<QDialog*>(d)->accept();
        });
        dialog->saveFormulaFile();
        ASSERT_TRUE(driver.seen);
        const QString written = out(QString::fromLatin1(c.written));
        ASSERT_TRUE(QFile::exists(written));
        QStringList args = c.check.mid(1);
        args.replaceInStrings(QStringLiteral("%1"), written);
        const velmo::test::ChildResult r = runChild(c.check.first(), args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QLatin1String(c.says))) << r.out.toStdString();
        EXPECT_EQ(LocalStorage.get(kDirKey, QVariant()).toString(), outDir.path());
        EXPECT_EQ(LocalStorage.get(kFilterKey, QVariant()).toString(), filter(c.filter));
        QTRY_VERIFY(
            toastTexts().contains(QStringLiteral("Formula saved to %1").arg(QLatin1String(c.written))));
        qDeleteAll(dialog->findChildren<JuxToastsMessage*>());
    }
}

TEST_F(FormulaSave, ThePictureIsTheViewsCopyPicture)
{
    answer({"box:100x30", "box:80x50"});
    recognised();
    auto* view = dialog->findChild<JuxFormulaDisplayWidget*>();
    ASSERT_TRUE(view);
    const struct
    {
        int row;
        QImage expected;
    } cases[] = {{0, view->allFormulasImage()}, {2, view->singleFormulaImage(1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        list()->setCurrentRow(c.row);
        const QString path = out(QStringLiteral("row%1.png").arg(c.row));
        ASSERT_TRUE(dialog->saveFormulaImageToFile(path));
        const QImage saved(path);
        ASSERT_FALSE(c.expected.isNull());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32),
                  c.expected.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(FormulaSave, AllFormulasStackOnOneSvgCanvas)
{
    answer({"box:100x30", "box:80x50"});
    recognised();
    const QString path = out(QStringLiteral("all.svg"));
    ASSERT_TRUE(dialog->saveSvgToFile(path));

    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 140, 140));
    // rsvg-convert draws it as another program would, one pixel per unit of the view box: the
    // two boxes at (20, 20) and (20, 70).
    const QString png = out(QStringLiteral("all.png"));
    const velmo::test::ChildResult r =
        runChild(QStringLiteral("rsvg-convert"), {"-w", "140", "-h", "140", path, "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(140, 140));
    const auto ink = [&image](int x, int y) {
        return qAlpha(image.pixel(x, y)) > 200 && qGray(image.pixel(x, y)) < 50;
    };
    const struct
    {
        QPoint at;
        bool inked;
    } probes[] = {
        {{21, 21}, true},   {{118, 48}, true}, {{21, 71}, true},    {{98, 118}, true},  {{19, 30}, false},
        {{121, 30}, false}, {{50, 55}, false}, {{101, 100}, false}, {{50, 121}, false},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(ink(p.at.x(), p.at.y()), p.inked) << p.at.x() << "," << p.at.y();
    }
}

TEST_F(FormulaSave, TheSingleFormulaSvgDescribesItsLatexAsValidXml)
{
    answer({"a<b&c>\"d'"});
    recognised();
    const QString path = out(QStringLiteral("one.svg"));
    ASSERT_TRUE(dialog->saveSvgToFile(path));
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.contains("a&lt;b&amp;c&gt;&quot;d&apos;")) << bytes.constData();
    EXPECT_EQ(runChild(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}).exitCode, 0);
    QXmlStreamReader xml(bytes);
    QString desc;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("desc")) {
            desc = xml.readElementText();
            break;
        }
        if (xml.isStartElement() && xml.name() != QLatin1String("svg")) {
            xml.skipCurrentElement();
        }
    }
    EXPECT_EQ(desc, QStringLiteral("Generated by Velmo - Formula: a<b&c>\"d'"));
}

TEST_F(FormulaSave, AFailedSaveLeavesTheExistingFileWhole)
{
    answer({"box:100x30", "box:80x50"});
    recognised();
    QDir(outDir.path()).mkdir(QStringLiteral("locked"));
    const QString locked = out(QStringLiteral("locked"));
    const QByteArray old = "the user's earlier file";
    for (const char* name : {"old.xyz", "locked/old.png", "locked/old.svg", "locked/all.svg"}) {
        writeFile(out(QString::fromLatin1(name)), old);
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const struct
    {
        const char* name;
        int row;
        std::function<bool(JuxFormulaRecDialog*, const QString&)> save;
        const char* toast;
    } cases[] = {
        {"old.xyz", 0, &JuxFormulaRecDialog::saveFormulaImageToFile, "Failed to save image"}, // no writer
        {"locked/old.png", 0, &JuxFormulaRecDialog::saveFormulaImageToFile, "Failed to save image"},
        {"locked/old.svg", 1, &JuxFormulaRecDialog::saveSvgToFile, "Failed to create SVG file"},
        {"locked/all.svg", 0, &JuxFormulaRecDialog::saveSvgToFile, "Failed to create SVG file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->setCurrentRow(c.row);
        const QString path = out(QString::fromLatin1(c.name));
        ObeyFilePermissions obey;
        ASSERT_TRUE(obey.effective());
        EXPECT_FALSE(c.save(dialog.get(), path));
        EXPECT_EQ(readAll(path), old);
        const QStringList toasts = toastTexts();
        ASSERT_EQ(toasts.size(), 1);
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("locked/"))) {
            // What failed and where.
            EXPECT_TRUE(toasts.first().startsWith(QString::fromLatin1(c.toast) + QLatin1Char('\n')));
            EXPECT_TRUE(toasts.first().contains(QDir::toNativeSeparators(path)))
                << toasts.first().toStdString();
        } else {
            EXPECT_EQ(toasts.first(), QString::fromLatin1(c.toast));
        }
        qDeleteAll(dialog->findChildren<JuxToastsMessage*>());
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"all.svg", "old.png", "old.svg"}));
    EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.xyz"});
}

TEST_F(FormulaSave, NothingToSaveSaysSo)
{
    answer({});
    recognised();
    const QString path = out(QStringLiteral("none.png"));
    for (const auto& save : {std::function<bool()>([&] { return dialog->saveFormulaImageToFile(path); }),
                             std::function<bool()>([&] { return dialog->saveSvgToFile(path); })}) {
        EXPECT_FALSE(save());
    }
    FileDialogDriver driver([](QFileDialog* d) { d->reject(); });
    dialog->saveFormulaFile();
    EXPECT_FALSE(driver.seen);
    const QString nothing = QStringLiteral("No formulas available to save");
    EXPECT_EQ(toastTexts(), (QStringList{nothing, nothing, nothing}));
    EXPECT_FALSE(QFile::exists(path));
}

// The Office Math paragraphs of a Word document, as unzip reads its body.
int officeMathCount(const QString& docx)
{
    const velmo::test::ChildResult r = runChild(QStringLiteral("unzip"), {"-p", docx, "word/document.xml"});
    return r.exitCode == 0
               ? r.out.count(QStringLiteral("<m:oMath>")) + r.out.count(QStringLiteral("<m:oMath "))
               : -1;
}

// Each kind of formula file on a full disk: the old file stays, and the message says the disk is
// full and names the file.
TEST_F(FormulaSave, OnAFullDiskEveryKindOfFileKeepsTheOldOneAndSaysWhy)
{
    answer({"box:100x30", "box:80x50"});
    recognised();
    const struct
    {
        const char* name;
        int row;
        std::function<bool(JuxFormulaRecDialog*, const QString&)> save;
    } cases[] = {
        {"one.png", 1, &JuxFormulaRecDialog::saveFormulaImageToFile},
        {"all.png", 0, &JuxFormulaRecDialog::saveFormulaImageToFile},
        {"one.svg", 1, &JuxFormulaRecDialog::saveSvgToFile},
        {"all.svg", 0, &JuxFormulaRecDialog::saveSvgToFile},
        {"all.docx", 0, &JuxFormulaRecDialog::saveDocxToFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::FullDisk disk;
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        const QByteArray old = "the user's earlier file";
        ASSERT_TRUE(disk.put(QString::fromLatin1(c.name), old));
        list()->setCurrentRow(c.row);
        ASSERT_TRUE(disk.fill());
        const QString path = disk.filePath(QString::fromLatin1(c.name));
        const bool saved = c.save(dialog.get(), path);
        disk.release();
        EXPECT_FALSE(saved);
        EXPECT_EQ(readAll(path), old);
        EXPECT_EQ(disk.entries(), QStringList{QString::fromLatin1(c.name)});
        const QString told = toastTexts().join(QLatin1Char('|'));
        EXPECT_TRUE(told.contains(QStringLiteral("out of space"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
        qDeleteAll(dialog->findChildren<JuxToastsMessage*>());
    }
}

TEST_F(FormulaSave, WordDocumentsHoldTheFormulasThatConvert)
{
    boxes.rejectMathMLContaining = QStringLiteral("\\nomathml");
    answer({"a", "\\nomathml{b}", "c"});
    recognised();
    const struct
    {
        const char* name;
        int row;
        int formulas;      // in the document; -1: no document
        const char* toast; // empty: none
    } cases[] = {
        {"all", 0, 2, ""},
        {"first", 1, 1, ""},
        {"the one without MathML", 2, -1, "Failed to convert selected formula from LaTeX to MathML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->setCurrentRow(c.row);
        const QString path = out(QStringLiteral("%1.docx").arg(c.row));
        EXPECT_EQ(dialog->saveDocxToFile(path), c.formulas > 0);
        EXPECT_EQ(QFile::exists(path), c.formulas > 0);
        if (c.formulas > 0) {
            EXPECT_EQ(officeMathCount(path), c.formulas);
        }
        EXPECT_EQ(toastTexts(), *c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList());
        qDeleteAll(dialog->findChildren<JuxToastsMessage*>());
    }

    boxes.rejectMathMLContaining = QStringLiteral("{");
    answer({"a{}", "b{}"});
    recognised();
    EXPECT_FALSE(dialog->saveDocxToFile(out(QStringLiteral("none.docx"))));
    EXPECT_EQ(toastTexts(), QStringList{QStringLiteral("No formulas were successfully converted")});
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("none.docx"))));
}

} // namespace

// The way into saving: stored folder tags, the classic file dialog, the save window's completion
// and hand-over to the classic dialog, and printing.
#include "SaveWindowTestSupport.h"
#include "SavingTestSupport.h"
#include "support/ChildProcess.h"

#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "saving/JuxPathTagBar.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "saving/SaveDialogEntry.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using savewindowtest::BoxAnswerer;
using savewindowtest::chooseFileName;
using savewindowtest::clickButton;
using savewindowtest::WidgetAnswerer;
using savingtest::pattern;

class SaveDialogEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savingtest::SaveSettings::instance().reset();
        savewindowtest::setSaveDialogStyle(1);
        LocalStorage.remove(QStringLiteral("SaveDialog.PathTags"));
        LocalStorage.set(QStringLiteral("SaveInfoPath"), dir.path());
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
    }
    void TearDown() override { LocalStorage.remove(QStringLiteral("SaveDialog.PathTags")); }
    static JuxSaveDialogWindow* openWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<JuxSaveDialogWindow*>(w); window && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }
    QTemporaryDir dir;
};

TEST_F(SaveDialogEntry, FiltersBySuffix)
{
    const struct
    {
        const char* suffix;
        const char* filter;
    } cases[] = {{"PNG", "Portable Network Graphics (*.png)"},
                 {"jpeg", "Joint Photographic Experts Group (*.jpg *.jpeg)"},
                 {"bmp", "Windows Bitmap (*.bmp)"},
                 {"webp", "WebP (*.webp)"},
                 {"avif", "AV1 Image File Format (*.avif)"},
                 {"tiff", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFilterForSuffix(QLatin1String(c.suffix)), QLatin1String(c.filter)) << c.suffix;
    }
}

TEST_F(SaveDialogEntry, StoredTagsSkipMalformedEntries)
{
    LocalStorage.set(QStringLiteral("SaveDialog.PathTags"),
                     QStringList{QStringLiteral("Work|/w"), QStringLiteral("nobar"), QStringLiteral("a|b|c"),
                                 QStringLiteral("Empty|")});
    const auto tags = StoredSavePathTags();
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags.at(0), qMakePair(QStringLiteral("Work"), QStringLiteral("/w")));
    EXPECT_EQ(tags.at(1), qMakePair(QStringLiteral("Empty"), QString()));
    LocalStorage.remove(QStringLiteral("SaveDialog.PathTags"));
    // Without stored tags, one names the default folder, which exists.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(desktop));
    auto fresh = StoredSavePathTags();
    ASSERT_EQ(fresh.size(), 1);
    EXPECT_EQ(fresh.at(0), qMakePair(QStringLiteral("Desktop"), desktop));
    ASSERT_TRUE(QDir(desktop).removeRecursively());
    fresh = StoredSavePathTags();
    ASSERT_EQ(fresh.size(), 1);
    EXPECT_EQ(fresh.at(0), qMakePair(QStringLiteral("Pictures"), pictures));
    EXPECT_TRUE(QFileInfo(pictures).isDir());
}

TEST_F(SaveDialogEntry, TagsComeBackInTheNextWindow)
{
    LocalStorage.set(QStringLiteral("SaveDialog.PathTags"),
                     QStringList{QStringLiteral("A|/a"), QStringLiteral("B|/b"), QStringLiteral("C|/c")});
    SaveImageWithModernDialog({}, QPixmap::fromImage(pattern(16, 16)), {}, nullptr, {});
    QPointer<JuxSaveDialogWindow> window = openWindow();
    ASSERT_TRUE(window);
    JuxPathTagBar* bar = window->settingsPanel()->tagBar();
    bar->removeTag(bar->findTagByName(QStringLiteral("B")));
    bar->tags().at(0)->setName(QStringLiteral("Renamed"));
    emit window->settingsPanel()->pathTagsChanged();
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveDialog.PathTags"), QStringList()).toStringList(),
              (QStringList{QStringLiteral("Renamed|/a"), QStringLiteral("C|/c")}));
}

// A window that may be hidden for a save, with the slots the protocol calls by name.
class ParentWindow : public QWidget
{
    Q_OBJECT
public:
    int hides = 0;
    int restores = 0;
public slots:
    void onParentWindowTempHideForSaveDialog() { ++hides; }
    void onParentWindowRestoreFromSaveDialog() { ++restores; }
};

TEST_F(SaveDialogEntry, ClosingTheWindowReportsNoSaveAndRestoresTheParent)
{
    ParentWindow parent;
    parent.show();
    int calls = 0;
    bool lastSaved = true;
    SaveImageWithModernDialog({}, QPixmap::fromImage(pattern(16, 16)), {}, &parent,
                              [&](bool saved, const QString&) {
                                  ++calls;
                                  lastSaved = saved;
                              });
    EXPECT_FALSE(parent.isVisible());
    EXPECT_EQ(parent.hides, 1);
    QPointer<JuxSaveDialogWindow> window = openWindow();
    ASSERT_TRUE(window);
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lastSaved);
    EXPECT_TRUE(parent.isVisible());
    EXPECT_EQ(parent.restores, 1);
}

TEST_F(SaveDialogEntry, ClassicDialogAsksBeforeAddingASuffixOverAFile)
{
    savewindowtest::setSaveDialogStyle(0);
    const QString existing = QDir(dir.path()).filePath(QStringLiteral("shot.png"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    int saverCalls = 0;
    const ImageSaver saver = [&](QString&) {
        ++saverCalls;
        return true;
    };
    {
        WidgetAnswerer<QFileDialog> fileDialog([&](QFileDialog* d) {
            chooseFileName(d, QDir(dir.path()).filePath(QStringLiteral("shot")));
            static_cast<QDialog*>(d)->accept();
        });
        BoxAnswerer boxes(clickButton(0));
        EXPECT_TRUE(SaveImageWithDialog(saver, QPixmap::fromImage(pattern(8, 8)), {}, nullptr, {}).isEmpty());
        EXPECT_TRUE(fileDialog.answered);
        EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("File Already Exists")});
    }
    EXPECT_EQ(saverCalls, 0);
    {
        WidgetAnswerer<QFileDialog> fileDialog([&](QFileDialog* d) {
            chooseFileName(d, QDir(dir.path()).filePath(QStringLiteral("shot")));
            static_cast<QDialog*>(d)->accept();
        });
        BoxAnswerer boxes(clickButton(1));
        EXPECT_EQ(SaveImageWithDialog(saver, QPixmap::fromImage(pattern(8, 8)), {}, nullptr, {}), existing);
    }
    EXPECT_EQ(saverCalls, 1);
}

// The classic dialog's name says what is written: an offered suffix picks its format whichever
// filter is selected; any other name gets the selected filter's suffix.
TEST_F(SaveDialogEntry, ClassicDialogWritesTheFormatTheNameSays)
{
    savewindowtest::setSaveDialogStyle(0);
    struct Case
    {
        const char* filter; // selected in the dialog
        const char* typed;
        const char* written;
        const char* mime;
    };
    const Case cases[] = {
        {"Portable Network Graphics (*.png)", "a.jpg", "a.jpg", "image/jpeg"},
        {"Portable Network Graphics (*.png)", "b.JPEG", "b.JPEG", "image/jpeg"},
        {"Windows Bitmap (*.bmp)", "c.webp", "c.webp", "image/webp"},
        {"Portable Network Graphics (*.png)", "d.gif", "d.gif.png", "image/png"},
        {"Joint Photographic Experts Group (*.jpg *.jpeg)", "e", "e.jpg", "image/jpeg"},
        {"Windows Bitmap (*.bmp)", "f.tiff", "f.tiff.bmp", "image/bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WidgetAnswerer<QFileDialog> fileDialog([&](QFileDialog* d) {
            d->selectNameFilter(QLatin1String(c.filter));
            chooseFileName(d, QDir(dir.path()).filePath(QLatin1String(c.typed)));
            static_cast<QDialog*>(d)->accept();
        });
        const QPixmap shot = QPixmap::fromImage(pattern(8, 8, false));
        const QString written = QDir(dir.path()).filePath(QLatin1String(c.written));
        EXPECT_EQ(SaveImageWithClassicDialog(MakeImmediateImageSaver(shot), shot, {}, nullptr), written);
        ASSERT_TRUE(fileDialog.answered);
        const velmo::test::ChildResult kind = velmo::test::runChild(
            QStringLiteral("file"), {QStringLiteral("-b"), QStringLiteral("--mime-type"), written});
        EXPECT_EQ(kind.out.trimmed(), QLatin1String(c.mime));
    }
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("d.gif"))));
}

TEST_F(SaveDialogEntry, ClassicDialogWarnsAboutTransparencyInJpg)
{
    QImage soft = pattern(8, 8, false).convertToFormat(QImage::Format_ARGB32);
    soft.setPixel(0, 0, qRgba(0, 0, 0, 254));
    int saverCalls = 0;
    WidgetAnswerer<QFileDialog> fileDialog([&](QFileDialog* d) {
        chooseFileName(d, QDir(dir.path()).filePath(QStringLiteral("soft.bmp")));
        static_cast<QDialog*>(d)->accept();
    });
    BoxAnswerer boxes(clickButton(0));
    EXPECT_TRUE(SaveImageWithClassicDialog(
                    [&](QString&) {
                        ++saverCalls;
                        return true;
                    },
                    QPixmap::fromImage(soft), {}, nullptr)
                    .isEmpty());
    ASSERT_EQ(boxes.titles, QStringList{QStringLiteral("Transparent Channel Warning")});
    EXPECT_TRUE(boxes.messages.first().contains(QStringLiteral("BMP")));
    EXPECT_EQ(saverCalls, 0);
}

TEST_F(SaveDialogEntry, ImmediateSaverCommitsBeforeItReturns)
{
    QString path = QDir(dir.path()).filePath(QStringLiteral("now.png"));
    EXPECT_TRUE(MakeImmediateImageSaver(QPixmap::fromImage(pattern(8, 8)))(path));
    EXPECT_TRUE(savingtest::fileBytes(path).startsWith("\x89PNG"));
    BoxAnswerer boxes(clickButton(1));
    QString bad = QDir(dir.path()).filePath(QStringLiteral("missing/now.png"));
    EXPECT_FALSE(MakeImmediateImageSaver(QPixmap::fromImage(pattern(8, 8)))(bad));
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Save Failed")});
}

TEST_F(SaveDialogEntry, SwitchingToClassicOpensItInTheSameFolder)
{
    int calls = 0;
    SaveImageWithModernDialog({}, QPixmap::fromImage(pattern(16, 16)), {}, nullptr,
                              [&](bool saved, const QString&) {
                                  ++calls;
                                  EXPECT_FALSE(saved);
                              });
    QPointer<JuxSaveDialogWindow> window = openWindow();
    ASSERT_TRUE(window);
    window->setSavePath(dir.path());
    QString startFolder;
    WidgetAnswerer<QFileDialog> fileDialog([&](QFileDialog* d) {
        startFolder = d->directory().absolutePath();
        d->reject();
    });
    BoxAnswerer boxes(clickButton(1));
    emit window->classicDialogLink()->linkActivated(QStringLiteral("switchToClassic"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 10000));
    EXPECT_EQ(savewindowtest::saveDialogStyle(), 0);
    EXPECT_EQ(startFolder, dir.path());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveDialog.LastSavePath"), QString()).toString(), dir.path());
    EXPECT_TRUE(window.isNull());
}

TEST_F(SaveDialogEntry, PrintsOnePageWithTheImageCentred)
{
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("print.pdf"));
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    WidgetAnswerer<QPrintDialog> printDialog([&](QPrintDialog* d) { static_cast<QDialog*>(d)->accept(); });
    BoxAnswerer boxes(clickButton(1));
    ASSERT_TRUE(PrintPixmapOn(&printer, QPixmap::fromImage(image), QStringLiteral("Print"), nullptr));
    EXPECT_TRUE(boxes.titles.isEmpty());
    const QString info = savingtest::tool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    // The page rendered: the dark box sits in the middle of the printable area.
    const QString prefix = QDir(dir.path()).filePath(QStringLiteral("page"));
    savingtest::tool(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    QRect dark;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 64) {
                dark = dark.united(QRect(x, y, 1, 1));
            }
        }
    }
    ASSERT_FALSE(dark.isEmpty());
    EXPECT_LT(dark.width(), page.width() / 4);
    EXPECT_LE(std::abs(dark.center().x() - page.width() / 2), page.width() / 10);
}

// The first picture of a PDF as pdfimages lists it: its pixels and the pixels per inch it is
// printed at ("page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...").
struct PrintedPicture
{
    QSize pixels;
    double xPpi = 0;
    double yPpi = 0;
};

PrintedPicture printedPicture(const QString& pdf)
{
    PrintedPicture printed;
    const QString list = savingtest::tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() >= 14 && f.at(0) == QLatin1String("1") && f.at(2) == QLatin1String("image")) {
            printed.pixels = QSize(f.at(3).toInt(), f.at(4).toInt());
            printed.xPpi = f.at(12).toDouble();
            printed.yPpi = f.at(13).toDouble();
            break;
        }
    }
    return printed;
}

TEST_F(SaveDialogEntry, APictureIsPrintedAtItsSizeOnTheScreen)
{
    struct Case
    {
        const char* name;
        QSize pixels;
        double pixelRatio;
        double ppi; // 0: scaled down to the printable area
    };
    const Case cases[] = {
        {"a shot", QSize(751, 451), 1.0, 96},
        {"a shot of a screen at twice the density", QSize(751, 451), 2.0, 192},
        {"a shot larger than the page", QSize(3000, 2000), 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = QDir(dir.path()).filePath(QStringLiteral("size.pdf"));
        QFile::remove(pdf);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
        WidgetAnswerer<QPrintDialog> printDialog([](QPrintDialog* d) { static_cast<QDialog*>(d)->accept(); });
        QPixmap picture = QPixmap::fromImage(pattern(c.pixels.width(), c.pixels.height()));
        picture.setDevicePixelRatio(c.pixelRatio);
        ASSERT_TRUE(PrintPixmapOn(&printer, picture, QStringLiteral("Print"), nullptr));
        const PrintedPicture printed = printedPicture(pdf);
        EXPECT_EQ(printed.pixels, c.pixels) << "every pixel of the picture goes to the printer";
        if (c.ppi > 0) {
            EXPECT_NEAR(printed.xPpi, c.ppi, 1);
            EXPECT_NEAR(printed.yPpi, c.ppi, 1);
        } else {
            ASSERT_GT(printed.xPpi, 0);
            const QSizeF inches(c.pixels.width() / printed.xPpi, c.pixels.height() / printed.yPpi);
            EXPECT_LE(inches.width(), printable.width() + 0.02);
            EXPECT_LE(inches.height(), printable.height() + 0.02);
            EXPECT_TRUE(inches.width() > printable.width() - 0.02 || inches.height() > printable.height() - 0.02)
                << "as large as the page allows";
        }
    }
}

TEST_F(SaveDialogEntry, ThePrintDialogOfAShotProposesItsFileInTheUsersDocuments)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString expected = QDir(documents).filePath(QStringLiteral("print.pdf"));
    QFile::remove(expected);
    QString title;
    QString proposed;
    WidgetAnswerer<QPrintDialog> printDialog([&](QPrintDialog* d) {
        title = d->windowTitle();
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(field, nullptr);
        // The dialog fills its field once shown.
        (void)QTest::qWaitFor([&] { return field->text().startsWith(documents); }, 5000);
        proposed = field->text();
        // With no printer on the machine, the only one is the PDF file.
        static_cast<QDialog*>(d)->accept();
    });
    BoxAnswerer boxes(clickButton(1));
    // As the overlay prints.
    ASSERT_TRUE(ShotHandoffSeam::current().printImage(QPixmap::fromImage(pattern(40, 30))));
    EXPECT_EQ(title, QStringLiteral("Print ScreenShot"));
    EXPECT_EQ(proposed, expected);
    EXPECT_TRUE(QFileInfo(expected).isFile()) << "printed where proposed";
    EXPECT_TRUE(boxes.titles.isEmpty());
}

TEST_F(SaveDialogEntry, CancelledPrintReportsFalse)
{
    WidgetAnswerer<QPrintDialog> printDialog([](QPrintDialog* d) { d->reject(); });
    BoxAnswerer boxes(clickButton(1));
    EXPECT_FALSE(PrintPixmap(QPixmap::fromImage(pattern(8, 8)), QStringLiteral("Print"), nullptr));
    EXPECT_TRUE(printDialog.answered);
    EXPECT_TRUE(boxes.titles.isEmpty());
}

TEST_F(SaveDialogEntry, APrinterThatCannotBePaintedOnIsReported)
{
    // A PDF printer whose file cannot be created: painting cannot begin.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("missing/print.pdf")));
    WidgetAnswerer<QPrintDialog> printDialog([](QPrintDialog* d) { static_cast<QDialog*>(d)->accept(); });
    BoxAnswerer boxes(clickButton(1));
    EXPECT_FALSE(
        PrintPixmapOn(&printer, QPixmap::fromImage(pattern(8, 8)), QStringLiteral("Print"), nullptr));
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Print Failed")});
}

} // namespace

#include "SaveDialogEntryTest.moc"

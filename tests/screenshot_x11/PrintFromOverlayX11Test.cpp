// The overlay's print in the real program: an annotated selection printed to a PDF file through
// Qt's print dialog, which proposes its file in the user's Documents; the page holds the shot with
// its mark, at the size it had on the screen. Read back with pdfimages.
#include "VelmoX11Session.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace PrintFromOverlayX11Test {

using namespace shotx11;

// 751 x 451 pixels.
const QRect kArea(QPoint(300, 200), QPoint(1050, 650));
const QRect kMark(QPoint(400, 300), QPoint(700, 500));

bool reddish(const QColor& c)
{
    return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

class PrintFromOverlay : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ProgramOnOwnServer::SetUp();
        QImage grey(rootSize(input.conn(), input.root()), QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        setRootPicture(input.conn(), input.root(), grey);
    }
    void TearDown() override { setRootPicture(input.conn(), input.root(), QImage()); }
};

TEST_F(PrintFromOverlay, AnAnnotatedShotPrintsAtItsSizeIntoTheDocumentsFolder)
{
    // The program's home holds its Desktop.
    const QString documents = QFileInfo(velmo.desktop()).path() + QStringLiteral("/Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString pdf = documents + QStringLiteral("/print.pdf");
    shotAndSelect(kArea.topLeft(), kArea.bottomRight());
    chord(keysym::kShiftL, keysym::digit(1));
    drag(kMark.topLeft(), kMark.bottomRight());
    settle();
    sendChord(keysym::kControlL, keysym::letter('p'));

    velmo::test::ProgramWidgets& shown = velmo.shown();
    const auto dialog =
        shown.waitWindow([](const velmo::test::ShownWindow& w) { return w.exposed && w.title == "Print ScreenShot"; });
    ASSERT_TRUE(dialog) << qPrintable(shown.lastTree()) << qPrintable(velmo.log().right(3000));
    // Where the PDF goes, as the dialog's field shows it.
    const auto field = shown.waitFor([&](const velmo::test::ShownWidget& w) {
        return w.window == QLatin1String("Print ScreenShot") && w.value.endsWith(QLatin1String(".pdf"));
    });
    ASSERT_TRUE(field) << qPrintable(shown.lastTree());
    EXPECT_EQ(field->value, pdf);

    // Without a printer on the machine the file is the one printer; Return prints.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                    QString::number(dialog->id)});
    ASSERT_TRUE(shown.waitActiveWindow(QStringLiteral("QPrintDialog"))) << qPrintable(shown.lastTree());
    press(keysym::kReturn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pdf).size() > 0 && overlayGone(); }, 30000))
        << qPrintable(velmo.log().right(3000));

    // "page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio"
    const QStringList listed = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
    ASSERT_GE(listed.size(), 3) << qPrintable(listed.join('\n'));
    const QStringList image = listed.at(2).simplified().split(' ');
    ASSERT_GE(image.size(), 14) << qPrintable(listed.join('\n'));
    EXPECT_EQ(image.at(3).toInt(), kArea.width());
    EXPECT_EQ(image.at(4).toInt(), kArea.height());
    EXPECT_NEAR(image.at(12).toDouble(), 96, 1) << "printed at the screen's size";
    EXPECT_NEAR(image.at(13).toDouble(), 96, 1);

    // The picture printed holds the mark where it was drawn.
    QTemporaryDir out;
    run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, out.filePath(QStringLiteral("p"))});
    const QImage printed(out.filePath(QStringLiteral("p-000.png")));
    ASSERT_EQ(printed.size(), kArea.size());
    const QPoint corner = kMark.topLeft() - kArea.topLeft();
    const QPoint middle = kMark.center() - kArea.topLeft();
    EXPECT_TRUE(reddish(printed.pixelColor(corner.x() + (kMark.width() / 2), corner.y())))
        << qPrintable(printed.pixelColor(corner.x() + (kMark.width() / 2), corner.y()).name());
    EXPECT_FALSE(reddish(printed.pixelColor(middle)));
}

} // namespace PrintFromOverlayX11Test

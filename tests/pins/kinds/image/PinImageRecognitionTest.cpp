// The image pin's recognition commands: the "Recognition" submenu, and tables, formulas and
// codes recognised on the stored source image, whatever the pin shows.
#include "PinTestSupport.h"

#include "base/seams/RecognitionDialogSeam.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/MsgBoxAnswerer.h"
#include "support/QrCodeImage.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

// Records what the recognition windows were asked for.
class RecordingRecognitionDialogs : public RecognitionDialogSeam
{
public:
    RecordingRecognitionDialogs() { RecognitionDialogSeam::install(this); }
    ~RecordingRecognitionDialogs() override { RecognitionDialogSeam::install(nullptr); }
    bool openTableRecognition(const TableRequest& request) override
    {
        tables << request;
        return true;
    }
    bool openFormulaRecognition(const QImage& image, std::function<void()> closeSource) override
    {
        formulas << image;
        formulaCloseSource = std::move(closeSource);
        return true;
    }
    bool showCodeResults(const QImage& image, QWidget*) override
    {
        codeImages << image;
        return true;
    }
    QList<TableRequest> tables;
    QList<QImage> formulas;
    std::function<void()> formulaCloseSource;
    QList<QImage> codeImages;
};

class PinImageRecognition : public PinFixture
{
protected:
    PinWindowPixmap* pinImage(const QImage& image)
    {
        QMimeData mime;
        mime.setImageData(image);
        auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        // The recognitions read the stored source file.
        waitFor([pin]() { return pin && !pin->isSourceWriting() && !pin->isSourcePending(); });
        return pin;
    }
    static QImage withCode(const QString& text)
    {
        QImage image(240, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        velmo::test::paintQrCode(image, text, QPoint(20, 20), 6);
        return image;
    }
    static QImage plain()
    {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        return image;
    }
    static QMenu* recognitionMenu(QMenu* menu)
    {
        for (QAction* action : menu->actions()) {
            if (action->menu() && action->text() == QStringLiteral("Recognition")) {
                return action->menu();
            }
        }
        return nullptr;
    }
    RecordingRecognitionDialogs mDialogs;
};

TEST_F(PinImageRecognition, SubmenuHoldsTheRecognitionsWhileTheSourceImageIsShown)
{
    PinWindowPixmap* pin = pinImage(plain());
    ASSERT_NE(pin, nullptr);
    std::unique_ptr<QMenu> menu(pin->buildMenu());
    QMenu* recognition = recognitionMenu(menu.get());
    ASSERT_NE(recognition, nullptr);
    EXPECT_EQ(pinMenuEntries(recognition),
              (QStringList{QStringLiteral("Detect Text"), QStringLiteral("Recognition Language"),
                           QStringLiteral("Form recognition"),
                           QStringLiteral("Formula Recognition"), QStringLiteral("QR Code Recognition")}));
    const QStringList top = pinMenuEntries(menu.get());
    EXPECT_LT(top.indexOf(QStringLiteral("Recognition")), top.indexOf(QStringLiteral("Translate to")));
    EXPECT_LT(top.indexOf(QStringLiteral("Translate to")), top.indexOf(QStringLiteral("Image Processing")));

    // The entries run their commands.
    for (QAction* action : recognition->actions()) {
        if (action->text() == QStringLiteral("Form recognition") ||
            action->text() == QStringLiteral("Formula Recognition")) {
            action->trigger();
        }
    }
    EXPECT_EQ(mDialogs.tables.size(), 1);
    EXPECT_EQ(mDialogs.formulas.size(), 1);

    pin->setImageDisplayMode(1);
    std::unique_ptr<QMenu> translated(pin->buildMenu());
    EXPECT_EQ(recognitionMenu(translated.get()), nullptr) << "no recognition of a translated picture";
}

TEST_F(PinImageRecognition, RecognitionsReadTheUnprocessedSource)
{
    const QImage source = withCode(QStringLiteral("https://example.org/pin"));
    PinWindowPixmap* pin = pinImage(source);
    ASSERT_NE(pin, nullptr);
    pin->imgProcessReverseColor();
    pin->rotateToRight();
    ASSERT_NE(pin->pixmap().toImage().pixel(1, 1), source.pixel(1, 1)) << "the pin shows processed colours";

    pin->latexRecongnition();
    pin->qrcodeRecognition();
    ASSERT_EQ(mDialogs.formulas.size(), 1);
    ASSERT_EQ(mDialogs.codeImages.size(), 1) << mToasts.toasts.join(QLatin1Char('|')).toStdString();
    for (const QImage& got : {mDialogs.formulas.first(), mDialogs.codeImages.first()}) {
        EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), source);
    }
}

TEST_F(PinImageRecognition, AnImageWithoutCodesOnlyWarns)
{
    PinWindowPixmap* pin = pinImage(plain());
    ASSERT_NE(pin, nullptr);
    pin->qrcodeRecognition();
    EXPECT_TRUE(mDialogs.codeImages.isEmpty());
    EXPECT_EQ(mToasts.toasts, QStringList{QStringLiteral("No QR code content detected")});
}

TEST_F(PinImageRecognition, ASecondTableRequestShowsTheStoredTable)
{
    PinWindowPixmap* pin = pinImage(plain());
    ASSERT_NE(pin, nullptr);
    pin->ocrTable();
    ASSERT_EQ(mDialogs.tables.size(), 1);
    const RecognitionDialogSeam::TableRequest first = mDialogs.tables.first();
    EXPECT_TRUE(first.recognise);
    EXPECT_TRUE(first.tablePath.startsWith(dataDir() + QLatin1Char('/')));
    EXPECT_TRUE(first.tablePath.endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(first.image.convertToFormat(QImage::Format_RGB32), plain());

    // The table window keeps what it recognised in that file.
    {
        QFile table(first.tablePath);
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("PK");
    }
    pin->ocrTable();
    ASSERT_EQ(mDialogs.tables.size(), 2);
    EXPECT_FALSE(mDialogs.tables.last().recognise);
    EXPECT_EQ(mDialogs.tables.last().tablePath, first.tablePath);

    // The window's option closes the source pin; destroying a pin takes the table file along.
    mDialogs.tables.last().closeSource();
    EXPECT_TRUE(waitFor([this]() { return countRows(QStringLiteral("pinOnScreen = 0")) == 1; }));
    PinWindowPixmap* other = pinImage(withCode(QStringLiteral("second")));
    ASSERT_NE(other, nullptr);
    other->ocrTable();
    const QString otherTable = mDialogs.tables.last().tablePath;
    EXPECT_NE(otherTable, first.tablePath);
    {
        QFile table(otherTable);
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    }
    other->destoryPinNoConfirm();
    EXPECT_TRUE(waitFor([&]() { return !QFile::exists(otherTable); }));
}

} // namespace

TEST_F(PinImageRecognition, ANewTableRecognitionRefusesAnImageTooLargeForTheService)
{
    struct Case
    {
        QSize size;
        const char* message; // empty: the request goes out
    };
    const Case cases[] = {
        {QSize(8001, 8), "The current image is over 8000 pixels wide and cannot be recognized."},
        {QSize(8, 30001), "The current image is over 30000 pixels high and cannot be recognized."},
        {QSize(8000, 8), ""},
    };
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Pinning so long an image asks first; that answer is yes too.
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        PinWindowPixmap* pin = pinImage(image);
        ASSERT_NE(pin, nullptr);
        answerer.messages.clear();
        const int before = mDialogs.tables.size();
        pin->ocrTable();
        const bool refused = *c.message != '\0';
        EXPECT_EQ(mDialogs.tables.size(), before + (refused ? 0 : 1)) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(answerer.messages, refused ? QStringList{QLatin1String(c.message)} : QStringList());
        if (!refused) {
            continue;
        }
        // A table recognised before is shown from its file whatever the image's size.
        const QString path = pin->getSaveFilePath(QStringLiteral("xlsx"));
        QFile table(path);
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("PK");
        table.close();
        pin->ocrTable();
        ASSERT_EQ(mDialogs.tables.size(), before + 1);
        EXPECT_FALSE(mDialogs.tables.last().recognise);
        EXPECT_EQ(answerer.messages.size(), 1);
    }
}

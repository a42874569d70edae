// The auto mosaic in the real program: a selected area with a phone number, an e-mail address,
// plain text and a QR code, or with bank numbers, is scanned after Shift+[; the copy hides the
// private parts only.
#include "VelmoX11Session.h"

#include "support/OcrTextImage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace automosaicx11 {

using namespace shotx11;

using keysym::kComma;
using keysym::kControlL;
using keysym::kShiftL;
constexpr quint32 kMosaicKey = 0x5b;

constexpr QPoint kMosaicFrom(200, 200);
constexpr QPoint kMosaicTo(1100, 800);

const QString kPhone = QStringLiteral("13800138000");
const QString kMail = QStringLiteral("someone@example.org");
const QString kPlain = QStringLiteral("Quarterly garden report");

class AutoMosaicShot : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (withModel()) {
            copyModels();
        } else {
            // Nor any of the system's: tesseract's folder is one without models.
            QDir().mkpath(dir.filePath(QStringLiteral("no-models")));
            velmo.setEnv(QStringLiteral("TESSDATA_PREFIX"), dir.filePath(QStringLiteral("no-models")));
        }
        ProgramOnOwnServer::SetUp();
    }
    virtual bool withModel() const { return true; }

    // The program's English model lies beside it, as in an installed copy.
    void copyModels()
    {
        const QString programDir = QFileInfo(velmo.localStorageFile()).absolutePath();
        const QDir models(velmo::test::TestEnvironment::binDir() + QStringLiteral("/model"));
        QDir().mkpath(programDir + QStringLiteral("/model"));
        for (const QString& name : models.entryList(QDir::Files)) {
            QFile::copy(models.filePath(name), programDir + QStringLiteral("/model/") + name);
        }
    }

    // White desktop, the three lines at (260, 260), a QR code made by qrencode at (700, 300).
    QImage desktop()
    {
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        const QImage text = velmo::test::renderTextImage({kPhone, kMail, kPlain}, 28);
        painter.drawImage(QPoint(260, 260), text);
        const QString code = dir.filePath(QStringLiteral("code.png"));
        run(QStringLiteral("qrencode"), {QStringLiteral("-s"), QStringLiteral("8"), QStringLiteral("-o"),
                                         code, QStringLiteral("https://example.org/private")});
        const QImage qr(code);
        EXPECT_FALSE(qr.isNull()) << "qrencode made no picture";
        painter.drawImage(QPoint(700, 300), qr);
        return picture;
    }

    QString zbar(const QImage& image)
    {
        const QString file = dir.filePath(QStringLiteral("read.png"));
        image.save(file);
        return run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), file})
            .trimmed();
    }

    static QString words(const QImage& image)
    {
        return velmo::test::tesseractProgramWords(image).join(QLatin1Char(' '));
    }

    // The overlay over the area with the tool chosen by its key and its scan finished.
    void scanArea()
    {
        const int scans = scansDone();
        shotAndSelect(kMosaicFrom, kMosaicTo);
        chord(kShiftL, kMosaicKey);
        ASSERT_TRUE(waitScanDone(scans)) << qPrintable(velmo.log().right(3000));
        settle();
    }

    // The selector's scan runs on for a second after the recognition's result: once it has
    // ended, the selector takes clicks and the masks stand in a copy.
    int scansDone() const
    {
        return velmo.log().count(
            QStringLiteral("[JuxMosaicObjDetGraphicItem::JuxMosaicObjDetGraphicItem] scan done"));
    }
    bool waitScanDone(int before)
    {
        return QTest::qWaitFor([&] { return scansDone() > before; }, 40000);
    }

    QTemporaryDir dir;
};

// Lines of a bank statement: an IBAN and a card number, each with its check digits right, and a
// reference number of as many digits whose Luhn sum holds but that no card issuer gives out.
struct BankLine
{
    const char* line;
    // Pieces of it tesseract reads whole before the mosaic.
    QStringList pieces;
    bool hidden;
};

const BankLine kBankLines[] = {
    {"IBAN DE89 3704 0044 0532 0130 00", {"3704", "0044", "0532"}, true},
    {"Card 4111 1111 1111 1111", {"4111"}, true},
    {"Ticket 1234 5678 1234 5670", {"5678", "5670"}, false},
};

class AutoMosaicWithoutModel : public AutoMosaicShot
{
protected:
    bool withModel() const override { return false; }
};

// Inside the QR code's top-left finder pattern, away from the overlay's own mark of the code
// (which stands above the selector at the code's centre).
constexpr QPoint kCodeCorner(700 + 8 * 4 + 28, 300 + 8 * 4 + 28);

TEST_F(AutoMosaicShot, ShiftBracketHidesTheNumberTheAddressAndTheCodeButNotThePlainText)
{
    const QImage shown = desktop();
    setRootPicture(input.conn(), input.root(), shown);
    const QImage area = shown.copy(QRect(kMosaicFrom, kMosaicTo - QPoint(1, 1)));
    ASSERT_EQ(zbar(area), QStringLiteral("https://example.org/private"));
    const QString before = words(area);
    ASSERT_TRUE(before.contains(kPhone)) << qPrintable(before);
    ASSERT_TRUE(before.contains(kMail)) << qPrintable(before);

    scanArea();
    const QImage masked = copyWithCtrlC();
    ASSERT_FALSE(masked.isNull());
    EXPECT_TRUE(overlayGone());
    EXPECT_TRUE(zbar(masked).isEmpty()) << qPrintable(velmo.log().right(3000));
    const QString after = words(masked);
    EXPECT_FALSE(after.contains(kPhone)) << qPrintable(after);
    EXPECT_FALSE(after.contains(kMail)) << qPrintable(after);
    EXPECT_TRUE(after.contains(QStringLiteral("garden"))) << qPrintable(after);

    // The first result is one undo step back to nothing masked.
    scanArea();
    chord(kControlL, keysym::letter('z'));
    const QImage undone = copyWithCtrlC();
    ASSERT_FALSE(undone.isNull());
    EXPECT_EQ(zbar(undone), QStringLiteral("https://example.org/private"));
    const QString again = words(undone);
    EXPECT_TRUE(again.contains(kPhone)) << qPrintable(again);
    EXPECT_TRUE(again.contains(kMail)) << qPrintable(again);
}

TEST_F(AutoMosaicShot, AClickUnmasksTheCodeAndTheHistoryKeepsThatMosaic)
{
    setRootPicture(input.conn(), input.root(), desktop());
    scanArea();
    click(kCodeCorner);
    settle();
    const QImage clicked = copyWithCtrlC();
    ASSERT_FALSE(clicked.isNull());
    EXPECT_TRUE(overlayGone());
    EXPECT_EQ(zbar(clicked), QStringLiteral("https://example.org/private"))
        << qPrintable(velmo.log().right(3000));
    EXPECT_FALSE(words(clicked).contains(kPhone));

    input.moveTo(QPoint(20, 20));
    input.sync();
    velmo.script(QStringLiteral("velmo.screenShotAndEdit()"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 15000));
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow")))
        << qPrintable(velmo.shown().lastTree());
    press(kComma); // the previous screenshot, with its annotations
    // Shown once the overlay reads as the entry: the number masked.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !words(rootImage(input.conn(), input.root(), QRect(kMosaicFrom, kMosaicTo)))
                        .contains(kPhone);
        },
        30000))
        << "the overlay does not show the entry's mosaic";
    const QImage back = copyWithCtrlC();
    ASSERT_FALSE(back.isNull()) << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(zbar(back), QStringLiteral("https://example.org/private"));
    const QString read = words(back);
    EXPECT_FALSE(read.contains(kPhone)) << qPrintable(read);
    EXPECT_FALSE(read.contains(kMail)) << qPrintable(read);
}

// An account number and a card number are hidden; an ordinary number of as many digits stays
// readable beside them.
TEST_F(AutoMosaicShot, ShiftBracketHidesTheAccountAndTheCardNumberButNotAnOrdinaryNumber)
{
    QImage shown(1920, 1080, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QStringList lines;
    for (const BankLine& bank : kBankLines) {
        lines << QString::fromLatin1(bank.line);
    }
    QPainter(&shown).drawImage(QPoint(260, 260), velmo::test::renderTextImage(lines, 20));
    setRootPicture(input.conn(), input.root(), shown);
    const QString before = words(shown.copy(QRect(kMosaicFrom, kMosaicTo - QPoint(1, 1))));
    for (const BankLine& bank : kBankLines) {
        for (const QString& piece : bank.pieces) {
            ASSERT_TRUE(before.contains(piece)) << bank.line << ": " << qPrintable(before);
        }
    }

    scanArea();
    const QImage masked = copyWithCtrlC();
    ASSERT_FALSE(masked.isNull());
    const QString after = words(masked);
    for (const BankLine& bank : kBankLines) {
        for (const QString& piece : bank.pieces) {
            EXPECT_EQ(after.contains(piece), !bank.hidden) << bank.line << ": " << qPrintable(after);
        }
    }
    EXPECT_TRUE(after.contains(QStringLiteral("Ticket"))) << qPrintable(after);
}

TEST_F(AutoMosaicWithoutModel, TheCodeAloneIsMaskedAtOnce)
{
    setRootPicture(input.conn(), input.root(), desktop());
    scanArea();
    EXPECT_TRUE(velmo.log().contains(QStringLiteral("[startTesseract] no recognition model")));
    // The overlay says which kinds went unsought: no partial result handed over in silence.
    bool told = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto tree = velmo.shown().read();
            for (const velmo::test::ShownWidget& w : tree ? *tree : QList<velmo::test::ShownWidget>()) {
                told = told || (w.name.contains(QStringLiteral("could not be read")) &&
                                w.name.contains(QStringLiteral("telephone numbers")));
            }
            return told;
        },
        15000))
        << qPrintable(velmo.shown().lastTree());
    const QImage masked = copyWithCtrlC();
    ASSERT_FALSE(masked.isNull());
    EXPECT_TRUE(zbar(masked).isEmpty()) << qPrintable(velmo.log().right(3000));
    const QString read = words(masked);
    EXPECT_TRUE(read.contains(kPhone)) << qPrintable(read);
    EXPECT_TRUE(read.contains(kMail)) << qPrintable(read);
}

// On an image pin there is no screenshot and so no code found: text alone is detected; the
// mosaic is kept with the pin's marks and shows again after a restart.
TEST_F(AutoMosaicShot, OnAPinTextAloneIsMaskedAndComesBackAfterARestart)
{
    setRootPicture(input.conn(), input.root(), QImage());
    const QImage picture = desktop().copy(QRect(230, 230, 720, 420));
    const QString file = dir.filePath(QStringLiteral("pinned.png"));
    ASSERT_TRUE(picture.save(file));
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(file));
    QRect pin;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& id : visibleWindows({QStringLiteral("--class"), QStringLiteral("Velmo")})) {
                const QRect r = windowGeometry(id);
                if (r.width() >= picture.width() && r.height() >= picture.height()) {
                    pin = r;
                }
            }
            return pin.isValid();
        },
        15000))
        << qPrintable(velmo.log().right(3000));
    const auto shownPin = [&] { return rootImage(input.conn(), input.root()).copy(pin); };
    // Read once the pin has painted its picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return words(shownPin()).contains(kPhone); }, 30000));

    const int scans = scansDone();
    const auto velmoWindows = [] {
        return visibleWindows({QStringLiteral("--class"), QStringLiteral("Velmo")}).size();
    };
    const int windows = velmoWindows();
    click(pin.center());
    // The click gives the pin the keyboard (through the window manager); Space opens its mark bar.
    ASSERT_TRUE(velmo.shown()
                    .waitWindow([&](const velmo::test::ShownWindow& w) {
                        return w.active && w.exposed && w.rect.contains(pin.center());
                    })
                    .has_value())
        << qPrintable(velmo.shown().lastTree());
    press(keysym::letter(' '));
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmoWindows() > windows; }, 15000)) << "no mark bar";
    chord(kShiftL, kMosaicKey);
    ASSERT_TRUE(waitScanDone(scans)) << qPrintable(velmo.log().right(3000));
    press(keysym::letter(' ')); // the mark bar closes; the marks are kept
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmoWindows() == windows; }, 15000)) << "the mark bar stays";
    // The pin paints its marks once the bar has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !words(shownPin()).contains(kPhone); }, 30000));
    const QString masked = words(shownPin());
    EXPECT_FALSE(masked.contains(kPhone)) << qPrintable(masked);
    EXPECT_FALSE(masked.contains(kMail)) << qPrintable(masked);
    EXPECT_TRUE(masked.contains(QStringLiteral("garden"))) << qPrintable(masked);
    EXPECT_EQ(zbar(shownPin()), QStringLiteral("https://example.org/private")) << "no codes on a pin";

    velmo.script(QStringLiteral("velmo.quit()"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmo.running(); }, 15000));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return words(shownPin()).contains(QStringLiteral("garden")); }, 15000));
    const QString back = words(shownPin());
    EXPECT_FALSE(back.contains(kPhone)) << qPrintable(back);
    EXPECT_FALSE(back.contains(kMail)) << qPrintable(back);
}

} // namespace automosaicx11

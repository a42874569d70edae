// What the auto mosaic covers in the real program must stay unreadable: QR codes of every module
// size under every mosaic and blur strength the tool bar's slider offers, and a phone number,
// read back from the copy with zbarimg and tesseract as a person would try.
#include "VelmoX11Session.h"

#include "support/ChildProcess.h"
#include "support/OcrTextImage.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace automosaiccoverx11 {

using namespace shotx11;

constexpr quint32 kMosaicKey = 0x5b;
const QString kPhone = QStringLiteral("13800138000");

struct Code
{
    int moduleSize; // qrencode -s
    QPoint at;
    QString text;
};

struct Strength
{
    int mode; // 0 mosaic, 1 blur
    double value;
};

class AutoMosaicCover : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ProgramOnOwnServer::SetUp();
    }

    // The copy started again with the tool's mode and strength as a user left them.
    void restartWith(const Strength& strength, bool withModel)
    {
        velmo.script(QStringLiteral("velmo.quit()"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !velmo.running(); }, 20000));
        if (withModel) {
            velmo.installRecognitionModels();
        }
        const QString key = strength.mode == 0 ? QStringLiteral("MarkBar.AutoMosaic.MosaicStrength")
                                               : QStringLiteral("MarkBar.AutoMosaic.BlurStrength");
        writeSettings(velmo.configDir(), {{QStringLiteral("MarkBar.AutoMosaic.MosaicMode"), strength.mode},
                                          {key, strength.value}});
        ASSERT_TRUE(velmo.start());
    }

    QImage qrCode(const Code& code)
    {
        const QString file = dir.filePath(QStringLiteral("code-%1.png").arg(code.moduleSize));
        run(QStringLiteral("qrencode"),
            {QStringLiteral("-s"), QString::number(code.moduleSize), QStringLiteral("-o"), file, code.text});
        return QImage(file);
    }

    // A light grey desktop with the codes and, when asked, a line holding the phone number.
    QImage desktop(const QVector<Code>& codes, QPoint phoneAt = QPoint())
    {
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(QColor(0xf4, 0xf4, 0xf4));
        QPainter painter(&picture);
        for (const Code& code : codes) {
            const QImage image = qrCode(code);
            EXPECT_FALSE(image.isNull()) << "qrencode made no picture";
            painter.drawImage(code.at, image);
        }
        if (!phoneAt.isNull()) {
            painter.drawImage(
                phoneAt, velmo::test::renderTextImage({QStringLiteral("Call %1 today").arg(kPhone)}, 20));
        }
        return picture;
    }

    // zbarimg's texts and its exit code (4: no code found).
    velmo::test::ChildResult zbar(const QImage& image)
    {
        const QString file = dir.filePath(QStringLiteral("read.png"));
        image.save(file);
        return velmo::test::runChild(QStringLiteral("zbarimg"),
                                     {QStringLiteral("-q"), QStringLiteral("--raw"), file});
    }

    // The area after Shift+[ over it, copied with Ctrl+C once the detection's result is in.
    QImage coveredCopy(QPoint from, QPoint to)
    {
        const QString done = QStringLiteral("[EditItemAutoMosaic::applyDetectedObjects]");
        const int before = velmo.log().count(done);
        shotAndSelect(from, to);
        sendChord(keysym::kShiftL, kMosaicKey);
        EXPECT_TRUE(QTest::qWaitFor([&] { return velmo.log().count(done) > before; }, 60000))
            << qPrintable(velmo.log().right(3000));
        const QImage copy = copyWithCtrlC();
        EXPECT_TRUE(overlayGone());
        return copy;
    }

    // The area's copy after Shift+[ with the tool left at each strength, handed to `check`.
    void underEachStrength(const QVector<Strength>& strengths, const QRect& area,
                           const std::function<void(const Strength&, const QImage&)>& check)
    {
        for (const Strength& strength : strengths) {
            SCOPED_TRACE(
                QStringLiteral("mode %1 strength %2").arg(strength.mode).arg(strength.value).toStdString());
            restartWith(strength, true);
            const QImage covered = coveredCopy(area.topLeft(), area.bottomRight() + QPoint(1, 1));
            ASSERT_FALSE(covered.isNull());
            check(strength, covered);
        }
    }

    QString detectionLine()
    {
        const QString log = velmo.log();
        const int at = log.lastIndexOf(QStringLiteral("[EditItemAutoMosaic::applyDetectedObjects]"));
        return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\n'), at) - at);
    }

    QTemporaryDir dir;
};

// The picture of the report: a small and a large code side by side, both found, both covered.
TEST_F(AutoMosaicCover, BothCodesOfAPairAreCoveredAndNeitherDecodes)
{
    const QVector<Code> codes{{4, {303, 253}, QStringLiteral("https://example.org/small")},
                              {7, {702, 232}, QStringLiteral("https://example.org/large")}};
    const QImage shown = desktop(codes);
    setRootPicture(input.conn(), input.root(), shown);
    const QImage area = shown.copy(QRect(QPoint(200, 200), QPoint(1099, 799)));
    const velmo::test::ChildResult plain = zbar(area);
    ASSERT_TRUE(plain.out.contains(codes[0].text) && plain.out.contains(codes[1].text))
        << qPrintable(plain.out);

    const QImage covered = coveredCopy({200, 200}, {1100, 800});
    ASSERT_FALSE(covered.isNull());
    const velmo::test::ChildResult read = zbar(covered);
    EXPECT_EQ(read.exitCode, 4) << qPrintable(read.out) << qPrintable(detectionLine());
}

// Six codes from the smallest module size a screen shows (3 px) to 8 px and a phone number, under
// the ends and the middle of both sliders: no code decodes and no four digits of the number in a
// row can be read.
TEST_F(AutoMosaicCover, NoCodeDecodesAndTheNumberStaysUnreadableUnderEveryStrength)
{
    QVector<Code> codes;
    for (int size = 3; size <= 8; ++size) {
        const int column = (size - 3) % 3;
        const int row = (size - 3) / 3;
        codes.append({size, QPoint(260 + column * 330, 240 + row * 330),
                      QStringLiteral("https://example.org/s%1").arg(size)});
    }
    const QPoint phoneAt(260, 920);
    const QImage shown = desktop(codes, phoneAt);
    setRootPicture(input.conn(), input.root(), shown);
    const QRect areaRect(QPoint(220, 200), QPoint(1299, 1019));
    const velmo::test::ChildResult plain = zbar(shown.copy(areaRect));
    for (const Code& code : codes) {
        ASSERT_TRUE(plain.out.contains(code.text)) << code.moduleSize << qPrintable(plain.out);
    }
    ASSERT_TRUE(
        velmo::test::tesseractProgramWords(shown.copy(areaRect)).join(QLatin1Char(' ')).contains(kPhone));

    underEachStrength({{0, 2}, {0, 5}, {0, 14}, {0, 28}, {1, 3}, {1, 10}, {1, 50}}, areaRect,
                      [&](const Strength&, const QImage& covered) {
                          const velmo::test::ChildResult read = zbar(covered);
                          EXPECT_EQ(read.exitCode, 4) << qPrintable(read.out) << qPrintable(detectionLine());
                          const QString words =
                              velmo::test::tesseractProgramWords(covered).join(QLatin1Char(' '));
                          QString digits = words;
                          digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
                          for (int i = 0; i + 4 <= kPhone.size(); ++i) {
                              EXPECT_FALSE(digits.contains(kPhone.mid(i, 4))) << qPrintable(words);
                          }
                      });
}

// Telephone numbers as thirteen countries write them, and e-mail addresses, a link and an IP
// address of several shapes, in the report's type (DejaVu Sans 26 px): under the ends and the
// middle of both sliders, tesseract reads none of them in the copy, while their labels stay.
TEST_F(AutoMosaicCover, TheWorldsNumbersAndEveryAddressStayUnreadableUnderEveryStrength)
{
    const QStringList numbers{QStringLiteral("+1 (415) 555-0132"), QStringLiteral("+49 30 901820"),
                              QStringLiteral("01 42 68 53 00"),    QStringLiteral("020 7946 0958"),
                              QStringLiteral("+81 3-1234-5678"),   QStringLiteral("0412 345 678"),
                              QStringLiteral("+91 98765 43210"),   QStringLiteral("+55 11 91234-5678"),
                              QStringLiteral("+7 495 123-45-67"),  QStringLiteral("+34 912 345 678"),
                              QStringLiteral("+39 06 1234 5678"),  QStringLiteral("+52 55 1234 5678"),
                              QStringLiteral("13800138000")};
    const QStringList addresses{
        QStringLiteral("alice.wong@example.com"), QStringLiteral("bob_smith+news@mail.example.co.uk"),
        QStringLiteral("https://example.org/private/page?id=42"), QStringLiteral("192.168.20.117")};
    QStringList lines;
    for (const QString& number : numbers) {
        lines << QStringLiteral("Call %1").arg(number);
    }
    for (const QString& address : addresses) {
        lines << QStringLiteral("Mail %1").arg(address);
    }
    QImage shown(1920, 1080, QImage::Format_RGB32);
    shown.fill(Qt::white);
    const QImage text = velmo::test::renderTextImage(lines, 26);
    QPainter(&shown).drawImage(QPoint(100, 20), text);
    setRootPicture(input.conn(), input.root(), shown);
    const QRect areaRect(QPoint(100, 20), text.size());
    const auto digitsOf = [](QString words) {
        return words.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    };
    // A run of four digits of a number, or a piece of an address, that the copy still shows.
    const auto readable = [&](const QString& words) {
        QStringList found;
        const QString digits = digitsOf(words);
        for (const QString& number : numbers) {
            const QString own = digitsOf(number);
            for (int i = 0; i + 4 <= own.size(); ++i) {
                if (digits.contains(own.mid(i, 4))) {
                    found << number;
                    break;
                }
            }
        }
        for (const QString& piece :
             {QStringLiteral("alice"), QStringLiteral("wong"), QStringLiteral("smith"),
              QStringLiteral("news"), QStringLiteral("example"), QStringLiteral("private")}) {
            if (words.contains(piece, Qt::CaseInsensitive)) {
                found << piece;
            }
        }
        return found;
    };
    const QString before = velmo::test::tesseractProgramWords(shown.copy(areaRect)).join(QLatin1Char(' '));
    ASSERT_EQ(readable(before).size(), numbers.size() + 6) << qPrintable(before);

    underEachStrength(
        {{0, 2}, {0, 14}, {0, 28}, {1, 3}, {1, 50}}, areaRect,
        [&](const Strength& strength, const QImage& covered) {
            const QString words = velmo::test::tesseractProgramWords(covered).join(QLatin1Char(' '));
            EXPECT_TRUE(readable(words).isEmpty()) << qPrintable(readable(words).join(", ")) << "\n"
                                                   << qPrintable(words) << "\n"
                                                   << qPrintable(detectionLine());
            if (strength.mode == 0) {
                // A blur's edge smears the label beside it past reading; a mosaic's stops at the run.
                EXPECT_GE(words.count(QStringLiteral("Call")), numbers.size() - 2) << "the labels stay";
            }
        });
}

} // namespace automosaiccoverx11

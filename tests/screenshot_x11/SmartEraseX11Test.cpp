// Smart Erase in the real program: a mosaic rectangle in "Smart Erase" mode drawn over black text
// on a white area of the screen leaves white in the copied picture, and no "not available" toast.
#include "VelmoX11Session.h"

#include <QFont>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace smarterase {

using namespace shotx11;

constexpr quint32 kMosaicKey = keysym::digit(7);
constexpr QPoint kSelFrom(200, 200);
constexpr QPoint kSelTo(800, 600);
// The text on the screen, and the rectangle drawn over it with a margin.
constexpr QRect kText(400, 380, 200, 30);
constexpr QPoint kRectFrom(385, 365);
constexpr QPoint kRectTo(615, 425);

class SmartEraseProgram : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        writeSettings(velmo.configDir(), {{"MarkBar.Mosaic.MosaicMode", 2}, {"MarkBar.Mosaic.PathMode", 2}});
        ProgramOnOwnServer::SetUp();
    }
};

QImage desktopWithText(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 140));
    QPainter painter(&picture);
    painter.fillRect(QRect(250, 250, 500, 300), Qt::white);
    QFont font;
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kText, Qt::AlignCenter, QStringLiteral("Secret 1234"));
    return picture;
}

TEST_F(SmartEraseProgram, TheRectangleOverTextLeavesWhiteInTheCopy)
{
    const QImage desktop = desktopWithText(rootSize(input.conn(), input.root()));
    int dark = 0;
    for (int y = kText.top(); y <= kText.bottom(); ++y) {
        for (int x = kText.left(); x <= kText.right(); ++x) {
            dark += brightnessOf(desktop.pixel(x, y)) < 64;
        }
    }
    ASSERT_GT(dark, 100) << "the text to erase";
    setRootPicture(input.conn(), input.root(), desktop);
    shotAndSelect(kSelFrom, kSelTo);
    chord(keysym::kShiftL, kMosaicKey);
    stroke(kRectFrom, kRectTo);
    // The erase runs beside the event loop: copy once the screen shows the text gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shown = rootImage(input.conn(), input.root());
            for (int y = kText.top(); y <= kText.bottom(); ++y) {
                for (int x = kText.left(); x <= kText.right(); ++x) {
                    if (brightnessOf(shown.pixel(x, y)) < 64) {
                        return false;
                    }
                }
            }
            return true;
        },
        30000))
        << "the text still shows on the overlay";
    const QImage copy = copyWithCtrlC();
    ASSERT_FALSE(copy.isNull());
    EXPECT_TRUE(overlayGone());

    // What convert reads where the text was: its darkest channel value, 0..1.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("copy.png"));
    ASSERT_TRUE(copy.save(file));
    const QRect inCopy = kText.translated(-kSelFrom);
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(inCopy.width()).arg(inCopy.height()).arg(inCopy.x()).arg(inCopy.y());
    const QString darkest = run(QStringLiteral("convert"), {file, QStringLiteral("-crop"), crop, QStringLiteral("+repage"),
                                                            QStringLiteral("-format"), QStringLiteral("%[fx:minima]"),
                                                            QStringLiteral("info:")});
    EXPECT_GE(darkest.trimmed().toDouble(), 0.95) << qPrintable(darkest);
    // The white area outside the rectangle is untouched.
    EXPECT_EQ(copy.pixelColor(QPoint(100, 100)), QColor(Qt::white));
    // The stand-in announced its toast with this line.
    EXPECT_FALSE(velmo.log().contains(QStringLiteral("[SmartEditSeam::inpaintImage] not available")))
        << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(velmo.running());
}

} // namespace smarterase

// "Copy text" of a direct shot in the real program: known words shown on the desktop reach the
// clipboard as the tesseract program reads them from the same area, and a list's rows stay lines.
#include "VelmoX11Session.h"
#include "support/OcrTextImage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace OcrCopyX11Test {

class OcrCopy : public shotx11::ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        velmo.installRecognitionModels();
        shotx11::ProgramOnOwnServer::SetUp();
    }
    void TearDown() override
    {
        if (input.isOpen()) {
            shotx11::setRootPicture(input.conn(), input.root(), QImage());
        }
    }
    // The rows drawn by a viewer on a white desktop at `at`; the area they take.
    QRect showViewerRows(const QStringList& rows, QPoint at)
    {
        QImage picture(shotx11::rootSize(input.conn(), input.root()), QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QImage viewer = velmo::test::renderViewerRows(rows);
        QPainter(&picture).drawImage(at, viewer);
        shotx11::setRootPicture(input.conn(), input.root(), picture);
        return QRect(at, viewer.size());
    }
    // Copies the text of the area with a direct shot; what reached the clipboard.
    QString copyTextOf(const QRect& area)
    {
        shotx11::clearClipboard();
        input.moveTo(QPoint(960, 1000));
        input.sync();
        velmo.script(
            QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.CopyOcrText)")
                .arg(area.x())
                .arg(area.y())
                .arg(area.width())
                .arg(area.height()));
        QString copied;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                copied = shotx11::clipboardText();
                return !copied.isEmpty();
            },
            30000))
            << qPrintable(velmo.log().right(3000));
        return copied;
    }
};

TEST_F(OcrCopy, DirectShotCopiesTheWordsTesseractReads)
{
    QImage picture(shotx11::rootSize(input.conn(), input.root()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage text = velmo::test::renderTextImage(
        {QStringLiteral("Velmo reads this sentence"), QStringLiteral("from the screen 2026")});
    QPainter(&picture).drawImage(QPoint(100, 100), text);
    shotx11::setRootPicture(input.conn(), input.root(), picture);
    const QRect area(100, 100, text.width(), text.height());
    const QString copied = copyTextOf(area);
    ASSERT_FALSE(copied.isEmpty());
    const QImage shown = shotx11::rootImage(input.conn(), input.root()).copy(area);
    EXPECT_EQ(velmo::test::wordsOf(copied), velmo::test::tesseractProgramWords(shown));
    EXPECT_EQ(velmo::test::wordsOf(copied).join(' '),
              QStringLiteral("Velmo reads this sentence from the screen 2026"));
}

// A list as list views draw it: similar rows, each a row's pitch apart. One line a row, as the
// tesseract program reads them, not one paragraph.
TEST_F(OcrCopy, TheRowsOfAListStayLines)
{
    QImage picture(shotx11::rootSize(input.conn(), input.root()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QStringList rows;
    // Rows of 18-pixel text 34 pixels apart, as a list view (zenity's) draws them.
    const QRect area(90, 90, 300, 34 * 12 + 20);
    {
        QPainter painter(&picture);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int i = 0; i < 12; ++i) {
            rows << QStringLiteral("item %1").arg(140 + i);
            painter.drawText(QPoint(100, 120 + i * 34), rows.last());
        }
    }
    shotx11::setRootPicture(input.conn(), input.root(), picture);
    const QString copied = copyTextOf(area);
    QStringList lines;
    for (const QString& l : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        lines << l.simplified();
    }
    EXPECT_EQ(lines, rows) << qPrintable(copied);
}

// A viewer's rows stand a paragraph's spacing apart and reach as far as the widest: each is still
// a line of its own, as many as the tesseract program reads from the same area.
TEST_F(OcrCopy, TheRowsOfAViewerStayLines)
{
    const QStringList rows = velmo::test::viewerRows(30);
    const QRect area = showViewerRows(rows, QPoint(100, 60));
    const QString copied = copyTextOf(area);
    const QStringList lines = copied.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), rows.size()) << qPrintable(copied);
    EXPECT_EQ(
        lines.size(),
        velmo::test::tesseractProgramLines(shotx11::rootImage(input.conn(), input.root()).copy(area)).size());
}

// "Detect text and copy" (Shift+C) over a selection copies the text while "Show dialog when"
// asks for the result window (as it does at first): the window shows the text and the clipboard
// holds it already.
TEST_F(OcrCopy, DetectTextAndCopyCopiesWhileTheResultWindowShows)
{
    const QStringList rows = velmo::test::viewerRows(8);
    const QRect area = showViewerRows(rows, QPoint(300, 200));
    shotx11::clearClipboard();
    shotAndSelect(area.topLeft() - QPoint(10, 10), area.bottomRight() + QPoint(10, 10));
    chord(shotx11::keysym::kShiftL, shotx11::keysym::letter('c'));
    QString copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = shotx11::clipboardText();
            return !copied.isEmpty();
        },
        60000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(copied.split(QLatin1Char('\n')).size(), rows.size()) << qPrintable(copied);
    EXPECT_FALSE(shotx11::visibleWindows({QStringLiteral("--name"), QStringLiteral("Velmo Text Recognition")})
                     .isEmpty());
}

} // namespace OcrCopyX11Test

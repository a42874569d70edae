// A long screenshot of a terminal in the real program: xterm shows `seq 1 3000`, the long shot is
// opened on its text, XTest turns the wheel back sixty notches, the Quick Save shortcut writes the
// PNG. Scrolling changes only the narrow column of the numbers: every line must come out once, in
// order. The picture is read back by matching each digit's cell with the cells the screen showed
// before the scroll.
#include "LongShotX11Support.h"
#include "VelmoX11Session.h"
#include "XTestInput.h"

#include "support/TestEnvironment.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace LongShotTerminalX11 {

struct TerminalWindow
{
    quint64 id = 0;
    QRect client;
};

// The xterm's window and where its text area lies on the screen.
TerminalWindow findTerminal()
{
    TerminalWindow found;
    const QString tree =
        shotx11::run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    const QRegularExpression rx(QStringLiteral("^\\s*(0x[0-9a-f]+) .*\\(\"xterm\" \"XTerm\"\\)"),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = rx.match(tree);
    if (!match.hasMatch()) {
        return found;
    }
    found.id = match.captured(1).toULongLong(nullptr, 16);
    const QString info = shotx11::run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), match.captured(1)});
    const auto number = [&info](const char* label) {
        return QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info).captured(1).toInt();
    };
    found.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                         number("Height"));
    return found;
}

// xterm's default font draws every digit as the same 6x13 cell wherever it stands.
constexpr int kBorder = 2;
constexpr int kCellWidth = 6;
constexpr int kLineHeight = 13;

QByteArray cellAt(const QImage& image, int line, int column)
{
    const QImage cell = image.copy(kBorder + column * kCellWidth, kBorder + line * kLineHeight, kCellWidth, kLineHeight)
                            .convertToFormat(QImage::Format_RGB888);
    QByteArray key;
    for (int y = 0; y < cell.height(); ++y) {
        key.append(reinterpret_cast<const char*>(cell.constScanLine(y)), kCellWidth * 3);
    }
    return key;
}

// The digits' cells as the screen showed lines first..first + lines - 1 before the scroll.
QHash<QByteArray, int> digitCells(const QImage& screen, int first, int lines)
{
    QHash<QByteArray, int> digits;
    for (int line = 0; line < lines; ++line) {
        const QString number = QString::number(first + line);
        for (int c = 0; c < number.size(); ++c) {
            digits.insert(cellAt(screen, line, c), number[c].digitValue());
        }
    }
    return digits;
}

// The numbers of the picture's lines, matched cell by cell; -1 for a line that starts with no
// digit (the terminal's cursor line) or holds more digits than a line number has.
QList<int> numbersIn(const QImage& image, const QHash<QByteArray, int>& digits)
{
    QList<int> numbers;
    for (int line = 0; kBorder + (line + 1) * kLineHeight <= image.height(); ++line) {
        int number = -1;
        for (int c = 0; kBorder + (c + 1) * kCellWidth <= image.width(); ++c) {
            const auto digit = digits.constFind(cellAt(image, line, c));
            if (digit == digits.constEnd()) {
                break;
            }
            // No line number has ten digits: a run that long is no number of ours (and would
            // overflow).
            if (c == 9) {
                number = -1;
                break;
            }
            number = (number < 0 ? 0 : number * 10) + digit.value();
        }
        numbers << number;
    }
    return numbers;
}

// The capture's width: the terminal's whole text area, or a narrow strip over the numbers.
class LongShotTerminal : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite() { shotx11::useOwnXServer(); }
    void TearDown() override
    {
        if (mTerminal.state() != QProcess::NotRunning) {
            mTerminal.kill();
            mTerminal.waitForFinished(3000);
        }
    }

    XTestInput input;
    shotx11::VelmoUnderTest velmo;
    QProcess mTerminal;
};

} // namespace LongShotTerminalX11

using LongShotTerminalX11::findTerminal;
using LongShotTerminalX11::digitCells;
using LongShotTerminalX11::numbersIn;
using LongShotTerminalX11::LongShotTerminal;
using LongShotTerminalX11::TerminalWindow;

TEST_P(LongShotTerminal, ScrolledBackLinesComeOutOnceEachAndInOrder)
{
    ASSERT_TRUE(input.isOpen());
    ASSERT_TRUE(velmo.ok());
    // 1: a vertical capture starts as soon as the window opens.
    ASSERT_TRUE(longshotx11::writeSetting(velmo.configDir(),
                                          QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), 1));
    ASSERT_TRUE(velmo.start());
    mTerminal.start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), QStringLiteral("80x40+200+100"),
                                              QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("seq 1 3000; sleep 9999")});
    ASSERT_TRUE(mTerminal.waitForStarted(5000));
    TerminalWindow terminal;
    // The screen before the scroll: 2962 to 3000 above the cursor's line, once the terminal shows
    // them (its cells read back as those numbers).
    QList<int> lastLines;
    for (int n = 2962; n <= 3000; ++n) {
        lastLines << n;
    }
    lastLines << -1;
    QHash<QByteArray, int> digits;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            terminal = findTerminal();
            if (terminal.id == 0) {
                return false;
            }
            const QImage text = shotx11::rootImage(input.conn(), input.root()).copy(terminal.client);
            digits = digitCells(text, 2962, 39);
            return numbersIn(text, digits) == lastLines;
        },
        15000));
    // The text area: 80 columns and 40 lines of six by thirteen pixels inside a border of two.
    ASSERT_EQ(terminal.client.size(), QSize(484, 524));
    const QRect capture(terminal.client.topLeft(), QSize(GetParam(), terminal.client.height()));
    input.moveTo(capture.center());
    input.sync();
    digits = digitCells(shotx11::rootImage(input.conn(), input.root()).copy(capture), 2962, 39);
    ASSERT_EQ(digits.size(), 10);
    ASSERT_TRUE(longshotx11::openLongShot(velmo, capture, 60000)) << qPrintable(velmo.log().right(3000));
    // Each notch once the program has taken in the last (a sanitized program on a loaded machine may
    // take seconds for a frame). The whole terminal is blanked: beside a narrow capture its text
    // scrolls too.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(longshotx11::notchAtProgramPace(input, terminal.client, 4, [] { return true; }, 60000))
            << "notch " << i << qPrintable(velmo.log().right(3000));
    }
    // The change after the last notch may have come from a frame taken before it: 300 lines more
    // than the first frame's 40 are in once the size says so (the lines are asserted below).
    longshotx11::waitForStitchedSize(velmo.shown(), QSize(capture.width(), capture.height() + 300 * LongShotTerminalX11::kLineHeight),
                                     60000);
    const QString saved = longshotx11::quickSaveByShortcut(input, QFileInfo(velmo.desktop()).path());
    ASSERT_FALSE(saved.isEmpty()) << qPrintable(velmo.log().right(3000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shotx11::run(QStringLiteral("pngcheck"), {saved}).contains(QLatin1String("OK")); }, 15000));
    const QImage result(saved);
    EXPECT_EQ(result.width(), capture.width());
    QList<int> expected;
    for (int n = 2662; n <= 3000; ++n) {
        expected << n;
    }
    // Five lines a notch back from 2962, then the cursor's line.
    expected << -1;
    EXPECT_EQ(numbersIn(result, digits), expected);
}

INSTANTIATE_TEST_SUITE_P(Width, LongShotTerminal, ::testing::Values(484, 70));

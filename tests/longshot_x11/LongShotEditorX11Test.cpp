// A long screenshot of a text editor's window in the real program: the window has a title bar,
// a menu bar, a tool bar and a status bar that stay put around a text view that scrolls. The long
// shot is taken of the text view alone and of the window picked whole; XTest turns the wheel in
// flicks of a few notches, each once the program has taken in the last, and the test keeps what
// the screen showed of the view at every position the editor reported. Both saved pictures must
// hold the document without a seam: every row of the view's part as the view showed it there,
// the fixed bars once each.
#include "LongShotX11Support.h"
#include "VelmoX11Session.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace LongShotEditorX11 {

constexpr int kProgramWaitMs = 60000;
constexpr int kLines = 400;
// Frames the program may skip while the hand waits after a flick.
constexpr int kSkipsAFlick = 5;

QRect clientOf(quint64 window)
{
    const QString info =
        shotx11::run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto number = [&info](const char* label) {
        return QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                 number("Height"));
}

// The window manager's frame around a client: left, right, top, bottom; empty until it has one.
QList<int> frameExtents(quint64 window)
{
    const QString line = shotx11::run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                                QStringLiteral("_NET_FRAME_EXTENTS")});
    const int eq = line.indexOf(QLatin1Char('='));
    QList<int> extents;
    if (eq < 0) {
        return extents;
    }
    for (const QString& part : line.mid(eq + 1).split(QLatin1Char(','))) {
        extents << part.trimmed().toInt();
    }
    return extents.size() == 4 ? extents : QList<int>();
}

// The editor of tests/longshot_x11/window; its first line gives its id and its text view's place.
class EditorWindow : public longshotx11::ScrollingWindow
{
public:
    EditorWindow(const QRect& geometry, int lines)
        : ScrollingWindow(QStringLiteral("longshot_editor_window"),
                          {QString::number(geometry.x()), QString::number(geometry.y()),
                           QString::number(geometry.width()), QString::number(geometry.height()),
                           QString::number(lines)})
    {
        const QList<qint64>& parts = about();
        if (parts.size() != 5) {
            return;
        }
        QList<int> extents;
        if (!QTest::qWaitFor([&] { return !(extents = frameExtents(quint64(parts[0]))).isEmpty(); }, 10000)) {
            return;
        }
        client = clientOf(quint64(parts[0]));
        frame = client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
        view = QRect(client.topLeft() + QPoint(int(parts[1]), int(parts[2])), QSize(int(parts[3]), int(parts[4])));
    }

    QRect client;
    QRect frame;
    QRect view;
};

// The lines of the long shot's window and its stitching in the program's log.
QString longShotLog(const QString& log)
{
    QStringList lines;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("LongShot")) || line.contains(QLatin1String("Stitching"))) {
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// A row's pixels in the columns [left, left + width).
QByteArray rowOf(const QImage& image, int y, int left, int width)
{
    return QByteArray(reinterpret_cast<const char*>(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + left),
                      int(sizeof(QRgb)) * width);
}

// Rows [from, to) gathered into runs, as "first-last" ranges, of those `odd` tells apart.
QStringList runsOf(int from, int to, const std::function<bool(int)>& odd)
{
    QStringList runs;
    int start = -1;
    for (int y = from; y <= to; ++y) {
        const bool differs = y < to && odd(y);
        if (differs && start < 0) {
            start = y;
        } else if (!differs && start >= 0) {
            runs << QStringLiteral("%1-%2").arg(start).arg(y - 1);
            start = -1;
        }
    }
    return runs;
}

// The runs of rows [from, to) where the two pictures differ in the columns [left, left + width).
QStringList differingRuns(const QImage& a, const QImage& b, int left, int width, int from, int to)
{
    return runsOf(from, to, [&](int y) { return rowOf(a, y, left, width) != rowOf(b, y, left, width); });
}

// The runs of rows [from, to) of `image`, in the view's columns from `left`, that are no row the
// view showed of the document.
QStringList foreignRuns(const QImage& image, int from, int to, int left, const QImage& document, int documentRows)
{
    QSet<QByteArray> shown;
    for (int y = 0; y < documentRows; ++y) {
        shown.insert(rowOf(document, y, 0, document.width()));
    }
    return runsOf(from, to, [&](int y) { return !shown.contains(rowOf(image, y, left, document.width())); });
}

struct PickCase
{
    const char* name;
    // The window picked whole (with its frame), else its text view alone.
    bool wholeWindow;
    // Notches a flick of the wheel turns at once, before the hand waits for the program.
    int notchesAFlick;
};

void PrintTo(const PickCase& c, std::ostream* out)
{
    *out << c.name;
}

class LongShotEditor : public ::testing::TestWithParam<PickCase>
{
protected:
    static void SetUpTestSuite() { shotx11::useOwnXServer(); }

    QImage screen(const QRect& area) { return shotx11::rootImage(input.conn(), input.root(), area); }
    // What the screen shows of the view once two looks in a row agree.
    QImage steadyView(const QRect& view)
    {
        QImage last = screen(view);
        QImage now;
        const bool steady = QTest::qWaitFor([&] {
            now = screen(view);
            const bool same = now == last;
            last = now;
            return same;
        }, kProgramWaitMs);
        EXPECT_TRUE(steady) << "the screen never stood still";
        return now;
    }

    XTestInput input;
    shotx11::VelmoUnderTest velmo;
};

} // namespace LongShotEditorX11

using LongShotEditorX11::differingRuns;
using LongShotEditorX11::foreignRuns;
using LongShotEditorX11::longShotLog;
using LongShotEditorX11::EditorWindow;
using LongShotEditorX11::LongShotEditor;
using LongShotEditorX11::PickCase;

// The document the view showed, rebuilt from its pixels at every position; the saved picture's
// view part must be it with no seam, between the fixed bars of the window once each.
TEST_P(LongShotEditor, StitchesTheTextWithoutSeams)
{
    const PickCase c = GetParam();
    ASSERT_TRUE(input.isOpen());
    ASSERT_TRUE(velmo.ok());
    // The user ticked "Don't prompt again" on the warning about frames that did not match: what
    // was stitched is saved whatever the matching made of it.
    QSettings(velmo.localStorageFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("LongShot.MatchFailWarningNoAsk"), true);
    ASSERT_TRUE(longshotx11::writeSetting(velmo.configDir(),
                                          QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), 1));
    ASSERT_TRUE(velmo.start());
    EditorWindow editor(QRect(300, 90, 900, 720), LongShotEditorX11::kLines);
    ASSERT_TRUE(editor.view.isValid());
    const QRect capture = c.wholeWindow ? editor.frame : editor.view;
    ASSERT_TRUE(capture.contains(editor.view));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return velmo.log().contains(QLatin1String("Next screenshot window prepared")); },
        LongShotEditorX11::kProgramWaitMs));
    input.moveTo(editor.view.center());
    input.sync();
    // The view at the top of the document, and every later position's.
    QImage document;
    int documentEnd = 0;
    const auto keepView = [&](int at) {
        const QImage shown = steadyView(editor.view);
        if (at + shown.height() > document.height()) {
            QImage grown(shown.width(), at + shown.height(), QImage::Format_RGB32);
            grown.fill(Qt::black);
            QPainter(&grown).drawImage(0, 0, document);
            document = grown;
        }
        QPainter(&document).drawImage(0, at, shown);
        documentEnd = std::max(documentEnd, at + shown.height());
    };
    keepView(0);
    // The window's fixed bars before the long shot and while it runs: the window manager draws the
    // title bar of a window that lost the focus in other colours.
    const QImage barsBefore = steadyView(capture);
    const int logBefore = velmo.log().size();
    ASSERT_TRUE(longshotx11::openLongShot(velmo, capture, LongShotEditorX11::kProgramWaitMs));
    const QImage bars = steadyView(capture);
    const int above = editor.view.top() - capture.top();
    const int below = capture.bottom() - editor.view.bottom();
    // The hand goes on once the program has taken in the frame the flick ended at. A grab torn by
    // the editor's repaint is skipped and taken again; a program that skips one frame after the
    // other has lost the page, and the hand goes on after a few.
    QString skipped;
    const auto programCaughtUp = [&](int at) {
        const QString size = QStringLiteral("%1 x %2").arg(capture.width()).arg(above + at + editor.view.height() + below);
        for (int skips = 0; skips < LongShotEditorX11::kSkipsAFlick; ++skips) {
            const std::optional<velmo::test::ShownWidget> seen = velmo.shown().waitFor(
                [&](const velmo::test::ShownWidget& w) {
                    return (w.objectName == QLatin1String("LongShotSizeLabel") && w.name == size) ||
                           (w.objectName == QLatin1String("LongShotSkipNotice") && w.name != skipped);
                },
                LongShotEditorX11::kProgramWaitMs);
            if (!seen || seen->objectName == QLatin1String("LongShotSizeLabel")) {
                return seen.has_value();
            }
            skipped = seen->name;
        }
        return true;
    };
    int flicks = 0;
    while (!editor.atEnd()) {
        ASSERT_LT(flicks++, LongShotEditorX11::kLines) << "the editor never reached its end";
        const int moves = editor.moves();
        for (int notch = 0; notch < c.notchesAFlick; ++notch) {
            input.button(5, true);
            input.button(5, false);
        }
        input.sync();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.atEnd() || editor.moves() >= moves + c.notchesAFlick; },
                                    LongShotEditorX11::kProgramWaitMs))
            << "flick " << flicks;
        keepView(editor.position());
        ASSERT_TRUE(programCaughtUp(editor.position())) << "flick " << flicks;
    }
    const QString saved = longshotx11::quickSaveByShortcut(input, QFileInfo(velmo.desktop()).path());
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shotx11::run(QStringLiteral("pngcheck"), {saved}).contains(QLatin1String("OK")); },
        LongShotEditorX11::kProgramWaitMs));
    const QImage result = QImage(saved).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(result.width(), capture.width());
    const int viewLeft = editor.view.left() - capture.left();
    // Seams: runs of rows between the bars that the view never showed (a bar written into the
    // text, a piece of a line cut off).
    const QStringList seams = foreignRuns(result, above, result.height() - below, viewLeft, document, documentEnd);
    EXPECT_TRUE(seams.isEmpty()) << seams.size() << " seams at rows " << qPrintable(seams.join(QLatin1Char(' ')));
    EXPECT_EQ(result.height(), above + documentEnd + below)
        << flicks << " flicks; the long shot's log:\n"
        << qPrintable(longShotLog(velmo.log().mid(logBefore)).right(6000));
    QImage expected(capture.width(), above + documentEnd + below, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(0, 0), bars, QRect(0, 0, capture.width(), above));
        painter.drawImage(QPoint(viewLeft, above), document, QRect(0, 0, document.width(), documentEnd));
        painter.drawImage(QPoint(0, above + documentEnd), bars,
                          QRect(0, bars.height() - below, capture.width(), below));
    }
    if (result.size() == expected.size()) {
        // Every row in its place, and the fixed bars once each: above the text and below it, as the
        // screen showed them before or during the long shot.
        const QStringList misplaced = differingRuns(result, expected, viewLeft, editor.view.width(), above,
                                                    above + documentEnd);
        EXPECT_TRUE(misplaced.isEmpty()) << "rows out of place: " << qPrintable(misplaced.join(QLatin1Char(' ')));
        const auto barsShown = [&](int from, int to, int barsFrom) {
            for (const QImage& shown : {barsBefore, bars}) {
                const QImage part = shown.copy(0, barsFrom, capture.width(), to - from);
                if (result.copy(0, from, capture.width(), to - from) == part) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(barsShown(0, above, 0)) << "the bars above";
        EXPECT_TRUE(barsShown(above + documentEnd, expected.height(), capture.height() - below)) << "the bars below";
    }
    if (HasFailure()) {
        const QString folder = velmo::test::TestEnvironment::binDir() + QStringLiteral("/../test-pictures");
        QDir().mkpath(folder);
        result.save(folder + QStringLiteral("/longshot-editor-") + QLatin1String(c.name) + QStringLiteral(".png"));
        expected.save(folder + QStringLiteral("/longshot-editor-") + QLatin1String(c.name) + QStringLiteral("-expected.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, LongShotEditor,
                         // Six notches move the text further than half the view: too far for the view
                         // alone, within half of the whole window's frame.
                         ::testing::Values(PickCase{"TextViewAlone", false, 4}, PickCase{"WholeWindow", true, 4},
                                           PickCase{"WholeWindowInLongFlicks", true, 6}),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

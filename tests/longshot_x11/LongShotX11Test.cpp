// A long screenshot in the real program: another program shows a known document under a fixed
// header, XTest turns the wheel at a hand's pace (or the window scrolls by itself), the built-in
// Quick Save shortcut writes the PNG.
#include "LongShotX11Support.h"
#include "VelmoX11Session.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <X11/keysym.h>

#include <algorithm>
#include <ostream>

namespace {

// Seeded noise with a number every 40 rows: no two places of the page look alike.
QImage numberedNoise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
    }
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(24);
    painter.setFont(font);
    for (int y = 0; y < image.height(); y += 40) {
        painter.fillRect(QRect(10, y + 4, 120, 30), Qt::black);
        painter.drawText(QRect(10, y + 4, 120, 30), Qt::AlignCenter, QString::number(y / 40));
    }
    return image;
}

QPoint absolutePosition(quint64 window)
{
    const QString info =
        shotx11::run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto number = [&info](const char* label) {
        const QRegularExpression rx(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return rx.match(info).captured(1).toInt();
    };
    return QPoint(number("Absolute upper-left X"), number("Absolute upper-left Y"));
}

// The other program's window; its first line gives the header's and the view's places.
class DocumentWindow : public longshotx11::ScrollingWindow
{
public:
    DocumentWindow(const QString& header, const QString& document, QPoint at, int viewLength, bool horizontal)
        : ScrollingWindow(QStringLiteral("longshot_document_window"),
                          {header, document, QString::number(at.x()), QString::number(at.y()),
                           QString::number(viewLength), horizontal ? QStringLiteral("h") : QStringLiteral("v")})
    {
        const QList<qint64>& parts = about();
        if (parts.size() != 5) {
            return;
        }
        const QPoint origin = absolutePosition(quint64(parts[0]));
        headerAt = origin;
        view = QRect(origin + QPoint(int(parts[1]), int(parts[2])), QSize(int(parts[3]), int(parts[4])));
    }

    QPoint headerAt;
    QRect view;
};

// The ids of the program's windows the server holds, mapped or not.
QSet<QString> velmoWindows()
{
    QSet<QString> ids;
    const QRegularExpression rx(QStringLiteral("^\\s*(0x[0-9a-f]+) \"Velmo\""));
    for (const QString& line :
         shotx11::run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
             .split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = rx.match(line);
        if (match.hasMatch()) {
            ids.insert(match.captured(1));
        }
    }
    return ids;
}

// The program's log lines of the long-shot window and its shortcuts; the capture's lines would
// hide them.
// The rows (columns across a horizontal shot) where two pictures of one size differ, as ranges.
QString differingLines(const QImage& a, const QImage& b, bool horizontal)
{
    QStringList ranges;
    const int lines = horizontal ? a.width() : a.height();
    int from = -1;
    for (int i = 0; i <= lines; ++i) {
        bool differs = false;
        if (i < lines) {
            const QRect line = horizontal ? QRect(i, 0, 1, a.height()) : QRect(0, i, a.width(), 1);
            differs = a.copy(line) != b.copy(line);
        }
        if (differs && from < 0) {
            from = i;
        } else if (!differs && from >= 0) {
            ranges << QStringLiteral("%1-%2").arg(from).arg(i - 1);
            from = -1;
        }
    }
    return ranges.join(QLatin1Char(' '));
}

QString longShotLines(const QString& log)
{
    QStringList lines = log.split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& line) {
                                   return !line.contains(QLatin1String("LongShot")) &&
                                          !line.contains(QLatin1String("Shortcut"));
                               }),
                lines.end());
    return lines.join(QLatin1Char('\n'));
}

// The log line that comes back most often, with its count: its time stamp and every number left
// out, so that a line written once per captured frame counts once per frame.
QPair<QString, int> mostRepeatedLine(const QString& log)
{
    QHash<QString, int> counts;
    const QRegularExpression stamp(QStringLiteral(R"(^\[[^\]]*\] \[[^\]]*\] )"));
    const QRegularExpression number(QStringLiteral(R"(\d+)"));
    QPair<QString, int> most;
    for (QString line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line.remove(stamp).replace(number, QStringLiteral("#"));
        const int count = ++counts[line];
        if (count > most.second) {
            most = {line, count};
        }
    }
    return most;
}

// Long enough for some twenty wheel steps past the 500-pixel view, each stitched to the last.
constexpr int kDocumentLength = 3000;
// The longest a sanitized program on a loaded machine is given for one step (a frame, a window
// going); every wait on it ends as soon as its condition holds.
constexpr int kProgramWaitMs = 60000;

struct ScrollCase
{
    const char* name;
    bool horizontal;
    // The window turns the wheel itself ("Auto Scroll Screenshot") instead of the hand.
    bool autoScroll;
};

void PrintTo(const ScrollCase& c, std::ostream* out)
{
    *out << c.name;
}

class LongShotProgram : public ::testing::TestWithParam<ScrollCase>
{
protected:
    static void SetUpTestSuite() { shotx11::useOwnXServer(); }

    // Turns the wheel one notch at a time over the view, as a hand does that watches the preview:
    // the next notch only once the program has taken in the last. Past the document's end the page
    // stays put and the notches come at a hand's pace. The notch that found no new frame, or -1.
    int wheelNotches(DocumentWindow& window, const QRect& page, int button, int notches)
    {
        input.moveTo(window.view.center());
        for (int i = 0; i < notches; ++i) {
            if (window.atEnd()) {
                input.button(button, true);
                input.button(button, false);
                input.sync();
                // The page stays put: nothing on the screen to wait on, a hand's pace.
                QTest::qWait(250);
                continue;
            }
            const int at = window.position();
            if (!longshotx11::notchAtProgramPace(
                    input, page, button, [&] { return window.position() != at; }, kProgramWaitMs)) {
                return i;
            }
        }
        return -1;
    }
    void keys(std::initializer_list<quint32> syms) { longshotx11::chord(input, syms); }
    QString quickSaveByShortcut() { return longshotx11::quickSaveByShortcut(input, home()); }
    // The built-in "Auto Scroll Screenshot" shortcut (Alt+1) switches the automatic scroll on.
    bool autoScrollByShortcut()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int logBefore = velmo.log().size();
            keys({XK_Alt_L, XK_1});
            if (QTest::qWaitFor(
                    [&] { return velmo.log().mid(logBefore).contains(QLatin1String("autoScroll=on")); },
                    3000)) {
                return true;
            }
        }
        return false;
    }
    QString home() const { return QFileInfo(velmo.desktop()).path(); }

    XTestInput input;
    shotx11::VelmoUnderTest velmo;
    QTemporaryDir dir;
};

} // namespace

// The saved PNG is the header once, then the whole document, pixel for pixel.
TEST_P(LongShotProgram, ScrolledDocumentIsTheHeaderOnceThenTheWholePage)
{
    const ScrollCase c = GetParam();
    ASSERT_TRUE(input.isOpen());
    ASSERT_TRUE(velmo.ok());
    // 1 starts a vertical, 2 a horizontal capture at once.
    ASSERT_TRUE(longshotx11::writeSetting(velmo.configDir(),
                                          QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"),
                                          c.horizontal ? 2 : 1));
    ASSERT_TRUE(velmo.start());
    const QSize crossAndHeader = c.horizontal ? QSize(60, 400) : QSize(800, 60);
    const QImage header = numberedNoise(crossAndHeader, 7);
    const QImage document =
        numberedNoise(c.horizontal ? QSize(kDocumentLength, 400) : QSize(800, kDocumentLength), 11);
    const QString headerPath = dir.filePath(QStringLiteral("header.png"));
    const QString documentPath = dir.filePath(QStringLiteral("document.png"));
    // Noise does not compress: written uncompressed, the pictures cost no time.
    ASSERT_TRUE(header.save(headerPath, "PNG", 100));
    ASSERT_TRUE(document.save(documentPath, "PNG", 100));
    DocumentWindow window(headerPath, documentPath, QPoint(300, 120), 500, c.horizontal);
    ASSERT_TRUE(window.view.isValid());
    const QRect capture(window.headerAt, window.view.bottomRight());
    input.moveTo(window.view.center());
    input.sync();
    // The program makes its next screenshot window a while after start-up (long after it on a
    // loaded machine): counted before, it is not taken for one of the long shot's.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return velmo.log().contains(QLatin1String("Next screenshot window prepared")); }, kProgramWaitMs));
    const QSet<QString> before = velmoWindows();
    const int logBefore = velmo.log().size();
    ASSERT_TRUE(longshotx11::openLongShot(velmo, capture, kProgramWaitMs))
        << qPrintable(longShotLines(velmo.log()).right(4000));
    if (c.autoScroll) {
        ASSERT_TRUE(autoScrollByShortcut()) << qPrintable(longShotLines(velmo.log()).right(4000));
        // A notch about every third tick over a 500-pixel view: the end after some 8 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.atEnd(); }, 60000))
            << qPrintable(longShotLines(velmo.log()).right(4000));
    } else {
        // 40-pixel steps, three to a notch: the document's end after 21 notches.
        EXPECT_EQ(wheelNotches(window, capture, c.horizontal ? 7 : 5, kDocumentLength / 120 + 4), -1)
            << qPrintable(longShotLines(velmo.log()).right(4000));
        EXPECT_TRUE(window.atEnd());
    }
    // The window says "end" as it gets there; the program's frame of it may be in already or come a
    // tick later. The whole length is asserted on the saved picture below.
    const QSize expectedSize =
        c.horizontal ? QSize(60 + kDocumentLength, 400) : QSize(800, 60 + kDocumentLength);
    longshotx11::waitForStitchedSize(velmo.shown(), expectedSize, kProgramWaitMs);
    // Frames are not logged one by one: a long capture must not push the start of the run out of
    // the log.
    const QPair<QString, int> repeated = mostRepeatedLine(velmo.log().mid(logBefore));
    EXPECT_LT(repeated.second, 10) << qPrintable(repeated.first);
    // The windows the long shot made: its frame, bar, mask, preview and crop panel.
    const QSet<QString> longShotWindows = velmoWindows() - before;
    EXPECT_FALSE(longShotWindows.isEmpty());
    const QString saved = quickSaveByShortcut();
    ASSERT_FALSE(saved.isEmpty()) << qPrintable(longShotLines(velmo.log()).right(4000));
    // They are gone with the capture; a notice of the save may have come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !velmoWindows().intersects(longShotWindows); }, kProgramWaitMs))
        << qPrintable(QStringList((velmoWindows() & longShotWindows).values()).join(QLatin1Char(' ')));
    // The file is written on a thread of its own: wait until pngcheck finds it whole.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shotx11::run(QStringLiteral("pngcheck"), {saved}).contains(QLatin1String("OK")); },
        kProgramWaitMs));
    QImage expected(expectedSize, QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, header);
        painter.drawImage(c.horizontal ? QPoint(60, 0) : QPoint(0, 60), document);
    }
    const QImage result = QImage(saved).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(result.size(), expected.size());
    EXPECT_TRUE(result == expected) << (result.size() == expected.size()
                                            ? qPrintable(QStringLiteral("differing lines: ") +
                                                         differingLines(result, expected, c.horizontal))
                                            : "")
                                    << qPrintable(longShotLines(velmo.log()).right(4000));
}

INSTANTIATE_TEST_SUITE_P(ByHand, LongShotProgram,
                         ::testing::Values(ScrollCase{"Vertical", false, false},
                                           ScrollCase{"Horizontal", true, false},
                                           ScrollCase{"VerticalAutoScroll", false, true}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                             return std::string(info.param.name);
                         });

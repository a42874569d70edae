// Image pins in the real program: printed text is recognised once, selected by a drag, copied
// straight or through the result window as "Show dialog when" says, and a highlight mark comes
// back after a restart without a second recognition. Codes made with qrencode open in the code
// window (one code, or two with the row of all); a picture without codes only shows the toast.
#include "VelmoX11Session.h"
#include "support/OcrTextImage.h"
#include "support/X11WindowTools.h"

#include <QJsonObject>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace PinTextX11Test {

using namespace shotx11;

constexpr quint32 kReturn = 0xff0d;
const char* const kTextResultTitle = "Velmo Text Recognition";
const char* const kCodeWindowTitle = "QR Code Recognition";
const char* const kRecognising = "[PinWindowPixmap::detectText] Recognising";

// The program's windows that xdotool sees, by id, without Qt's 1x1 helper and the full-screen
// overlay made ready ahead.
QMap<QString, QRect> programWindows()
{
    QMap<QString, QRect> windows;
    for (const QString& id : visibleWindows({QStringLiteral("--class"), QStringLiteral("Velmo")})) {
        const QRect r = windowGeometry(id);
        if (r.width() > 1 && r.height() > 1 && !(r.width() >= 1920 && r.height() >= 1080)) {
            windows.insert(id, r);
        }
    }
    return windows;
}

QStringList windowsNamed(const char* title)
{
    return visibleWindows({QStringLiteral("--name"), QStringLiteral("^%1$").arg(QLatin1String(title))});
}

// Pixels of the selection's blue and of the highlighter's warm colour; the fixtures' text is
// black on white.
int bluePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > c.red() + 40 ? 1 : 0;
        }
    }
    return count;
}

int warmPixels(const QImage& image)
{
    return bluePixels(image.rgbSwapped());
}

QString focusedWindowName()
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")})
        .trimmed();
}

int occurrences(const QString& text, const char* fragment)
{
    return text.count(QLatin1String(fragment));
}

class PinTextOnX11 : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"convert", "qrencode", "xclip", "xdotool", "tesseract"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " missing";
            }
        }
        velmo.installRecognitionModels();
        ProgramOnOwnServer::SetUp();
    }

    // Printed text on white with a margin, as ImageMagick's label draws it.
    QString labelImage(const QString& name, const QString& text)
    {
        const QString path = mDir.filePath(name);
        run(QStringLiteral("convert"),
            {QStringLiteral("-background"), QStringLiteral("white"), QStringLiteral("-fill"),
             QStringLiteral("black"), QStringLiteral("-font"), QStringLiteral("DejaVu-Sans"),
             QStringLiteral("-pointsize"), QStringLiteral("40"), QStringLiteral("label:") + text,
             QStringLiteral("-bordercolor"), QStringLiteral("white"), QStringLiteral("-border"),
             QStringLiteral("24"), path});
        return path;
    }
    QString codeImage(const QString& name, const QString& text)
    {
        const QString path = mDir.filePath(name);
        run(QStringLiteral("qrencode"),
            {QStringLiteral("-s"), QStringLiteral("6"), QStringLiteral("-o"), path, text});
        return path;
    }
    QString sideBySide(const QString& name, const QString& left, const QString& right)
    {
        const QString path = mDir.filePath(name);
        run(QStringLiteral("convert"), {left, right, QStringLiteral("+append"), path});
        return path;
    }

    // Pins the file and returns where its picture shows on the screen, once the window manager has
    // framed it (the window's shadow margin lies around the picture).
    QRect pinFile(const QString& path)
    {
        velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(path));
        const QSize picture = QImage(path).size();
        const QRect frame = velmo::test::waitForStillPlace(
            [&] {
                const QList<QRect> windows = programWindows().values();
                return windows.size() == 1 && windows.first().width() >= picture.width() ? windows.first()
                                                                                         : QRect();
            },
            300, 20000);
        QRect found(QPoint(0, 0), picture);
        found.moveCenter(frame.center());
        EXPECT_TRUE(frame.isValid()) << qPrintable(velmo.log().right(3000));
        return frame.isValid() ? found : QRect();
    }
    bool waitForLog(const char* fragment, int count = 1)
    {
        const bool seen = QTest::qWaitFor([&] { return occurrences(velmo.log(), fragment) >= count; }, 60000);
        EXPECT_TRUE(seen) << fragment << qPrintable(velmo.log().right(3000));
        return seen;
    }
    QStringList waitForWindow(const char* title)
    {
        QStringList found;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(found = windowsNamed(title)).isEmpty(); }, 20000))
            << title << qPrintable(velmo.log().right(3000));
        return found;
    }
    // A key for the window named `title`, once it has the keyboard: a key pressed before that goes
    // to the pin below it (Escape there asks whether to close the pin).
    void sendKeyTo(const char* title, quint32 key)
    {
        EXPECT_TRUE(QTest::qWaitFor([title] { return focusedWindowName() == QLatin1String(title); }, 20000))
            << title << " has no keyboard; " << qPrintable(focusedWindowName()) << " has";
        sendKey(key);
    }
    bool waitForClipboardText(const QString& expected)
    {
        QString last;
        const bool same =
            QTest::qWaitFor([&] { return wordsOf(last = clipboardText()) == wordsOf(expected); }, 20000);
        EXPECT_TRUE(same) << "clipboard: " << qPrintable(last);
        return same;
    }
    static QStringList wordsOf(const QString& text) { return velmo::test::wordsOf(text); }
    // What tesseract reads on the screen in the area, the screen doubled for its eyes.
    QStringList wordsShownIn(const QRect& area)
    {
        const QImage shown = rootImage(input.conn(), input.root()).copy(area);
        return velmo::test::tesseractProgramWords(
            shown.scaled(shown.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            QStringLiteral("eng"), false);
    }
    // A click on the picture's corner, away from its text: the pin takes the keyboard.
    void focusPin(const QRect& picture) { click(picture.topLeft() + QPoint(6, 6)); }
    void quitAndStart(const QJsonObject& settings)
    {
        velmo.script(QStringLiteral("velmo.quit()"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !velmo.running(); }, 20000));
        if (!settings.isEmpty()) {
            writeSettings(velmo.configDir(), settings);
        }
        ASSERT_TRUE(velmo.start()) << qPrintable(velmo.log().right(3000));
    }

    // The pin's window around its picture (tool tips and menus are windows of the program too).
    // The program's window around the picture, read until a listing has it: xdotool's search
    // gives up on a window that goes while it reads (a tooltip, a result window just closed), and
    // one such listing holds no window at all. Null when none did within 10 s.
    static QRect frameAround(const QRect& picture)
    {
        QRect found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QRect& window : programWindows().values()) {
                    if (window.contains(picture)) {
                        found = window;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return found;
    }
    // Closes the pins, answering "Yes" to the question that comes up over them.
    void closeAllPins()
    {
        const QStringList pins = programWindows().keys();
        velmo.script(QStringLiteral("velmo.closeAllPin()"));
        // The question is a new window that is still there once its name has been read: a
        // short-lived window of the program (gone before that, its name empty) is not it.
        const auto findQuestion = [&pins](QString* title) {
            for (const QString& id : programWindows().keys()) {
                if (pins.contains(id)) {
                    continue;
                }
                const QString name =
                    run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
                if (!name.isEmpty() && programWindows().contains(id)) {
                    *title = name;
                    return id;
                }
            }
            return QString();
        };
        // A loaded machine may hand the first Return to the question before its button takes it:
        // press again while the question is still up.
        bool closed = false;
        for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
            QString title;
            QString question;
            if (!QTest::qWaitFor(
                    [&] {
                        question = findQuestion(&title);
                        return !question.isEmpty() || programWindows().isEmpty();
                    },
                    10000)) {
                break;
            }
            if (question.isEmpty()) {
                closed = true;
                break;
            }
            // Without the focus the Return is lost, and the next turn presses it again.
            static_cast<void>(QTest::qWaitFor([&] { return focusedWindowName() == title; }, 5000));
            sendKey(kReturn);
            closed = QTest::qWaitFor([] { return programWindows().isEmpty(); }, 10000);
        }
        QStringList left;
        for (const QString& id : programWindows().keys()) {
            left << run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
        }
        EXPECT_TRUE(closed) << "still shown: " << qPrintable(left.join(QStringLiteral(", ")))
                            << qPrintable(velmo.log().right(3000));
    }
    // Ctrl+A and Ctrl+C in the focused window until its text reaches the clipboard: the first
    // keys may come before the window takes them.
    bool copyAllWithKeys(const QString& expected)
    {
        QString last;
        const bool copied = QTest::qWaitFor(
            [&] {
                chord(keysym::kControlL, keysym::letter('a'));
                chord(keysym::kControlL, keysym::letter('c'));
                return QTest::qWaitFor([&] { return wordsOf(last = clipboardText()) == wordsOf(expected); },
                                       2000);
            },
            30000);
        EXPECT_TRUE(copied) << "clipboard: " << qPrintable(last);
        return copied;
    }

    QTemporaryDir mDir;
};

TEST_F(PinTextOnX11, PrintedTextIsSelectableCopiedAndKeepsItsMarkAcrossARestart)
{
    const QString sentence = QStringLiteral("Velmo reads pinned text");
    const QRect picture = pinFile(labelImage(QStringLiteral("text.png"), sentence));
    ASSERT_TRUE(picture.isValid());
    ASSERT_TRUE(waitForLog("[PinWindowPixmap::onOcrResult] Recognition result taken"));
    const QString firstRun = velmo.log();
    ASSERT_EQ(occurrences(firstRun, kRecognising), 1);

    // "Copy Pin all text" is on at first: Shift+C ("Detect Text And Copy") copies the text and
    // opens the result window with it.
    clearClipboard();
    focusPin(picture);
    sendChord(keysym::kShiftL, keysym::letter('c'));
    const QStringList result = waitForWindow(kTextResultTitle);
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(waitForClipboardText(sentence)) << "copied as well as shown";
    clearClipboard();
    // Its text box fills the window's lower part, below the pin that stays on top.
    const QRect resultWindow = windowGeometry(result.first());
    click(QPoint(resultWindow.center().x(), resultWindow.bottom() - 70));
    EXPECT_TRUE(QTest::qWaitFor([] { return focusedWindowName() == QLatin1String(kTextResultTitle); }, 10000))
        << "the result window has the keyboard";
    EXPECT_TRUE(copyAllWithKeys(sentence)) << "the window's text";
    sendKey(keysym::kEscape);
    ASSERT_TRUE(QTest::qWaitFor([] { return windowsNamed(kTextResultTitle).isEmpty(); }, 10000));

    // A drag over the words selects them and the text menu follows.
    const QPoint start = picture.topLeft() + QPoint(62, picture.height() / 2);
    const QRect inside = picture.adjusted(4, 4, -4, -4);
    const auto shown = [&] { return rootImage(input.conn(), input.root()).copy(inside); };
    ASSERT_EQ(bluePixels(shown()), 0);
    ASSERT_EQ(warmPixels(shown()), 0);
    const QRect frame = frameAround(picture);
    ASSERT_TRUE(frame.isValid());
    input.moveTo(start);
    input.sync();
    QTest::qWait(200);
    // A hand's drag along a line drifts a little up or down.
    stroke(start, QPoint(picture.right() - 30, start.y() + 3));
    QString menuId;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QMap<QString, QRect> windows = programWindows();
            for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
                // Tool tips are lower than the menu's row of icons and names.
                if (!it.value().contains(picture.center()) && it.value().height() >= 48) {
                    menuId = it.key();
                }
            }
            return !menuId.isEmpty();
        },
        10000))
        << "the text menu over the selection";
    const QRect after = frameAround(picture);
    EXPECT_TRUE(after.isValid());
    EXPECT_EQ(after, frame) << "the pin stays where it was";
    EXPECT_GT(bluePixels(shown()), 500) << "the selection shows";

    // The menu's second entry, the highlighter, marks the selection (which then hides).
    const QRect menu = windowGeometry(menuId);
    click(QPoint(menu.left() + menu.width() * 26 / 100, menu.top() + menu.height() * 44 / 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return warmPixels(shown()) > 500; }, 10000)) << "the highlight";

    // "Copy Pin all text" off: Shift+C copies straight, and the mark comes back without a
    // second recognition.
    quitAndStart(QJsonObject{{"System.Text Recognition.CopyTextConfirmation", 1 | 2}});
    ASSERT_TRUE(waitForLog("[PinWindowPixmap::restoreOcrResult] Stored recognition result taken"));
    EXPECT_EQ(occurrences(velmo.log(), kRecognising), 1) << "recognised only in the first run";
    EXPECT_TRUE(QTest::qWaitFor([&] { return warmPixels(shown()) > 500 && bluePixels(shown()) == 0; }, 15000))
        << "the highlight shows again";
    clearClipboard();
    focusPin(picture);
    sendChord(keysym::kShiftL, keysym::letter('c'));
    EXPECT_TRUE(waitForClipboardText(sentence));
    EXPECT_TRUE(windowsNamed(kTextResultTitle).isEmpty());
}

TEST_F(PinTextOnX11, CodesOpenInTheCodeWindowAndAPictureWithoutOnlyShowsTheToast)
{
    // One code: Shift+D shows it, Return runs Copy.
    const QString link = QStringLiteral("https://example.org/velmo-pin");
    const QRect one = pinFile(codeImage(QStringLiteral("one.png"), link));
    ASSERT_TRUE(one.isValid());
    clearClipboard();
    focusPin(one);
    sendChord(keysym::kShiftL, keysym::letter('d'));
    ASSERT_EQ(waitForWindow(kCodeWindowTitle).size(), 1);
    sendKeyTo(kCodeWindowTitle, kReturn);
    EXPECT_TRUE(waitForClipboardText(link));
    sendKeyTo(kCodeWindowTitle, keysym::kEscape);
    ASSERT_TRUE(QTest::qWaitFor([] { return windowsNamed(kCodeWindowTitle).isEmpty(); }, 10000));
    closeAllPins();

    // Two codes: the list holds the row of all and both texts.
    const QString both = sideBySide(QStringLiteral("both.png"),
                                    codeImage(QStringLiteral("alpha.png"), QStringLiteral("ALPHA")),
                                    codeImage(QStringLiteral("bravo.png"), QStringLiteral("BRAVO")));
    const QRect two = pinFile(both);
    ASSERT_TRUE(two.isValid());
    focusPin(two);
    sendChord(keysym::kShiftL, keysym::letter('d'));
    const QStringList window = waitForWindow(kCodeWindowTitle);
    ASSERT_EQ(window.size(), 1);
    QStringList words;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            words = wordsShownIn(windowGeometry(window.first()));
            return words.contains(QStringLiteral("ALPHA")) && words.contains(QStringLiteral("BRAVO")) &&
                   words.join(' ').contains(QStringLiteral("All QR Codes (2)"));
        },
        20000))
        << qPrintable(words.join(' '));
    sendKeyTo(kCodeWindowTitle, keysym::kEscape);
    ASSERT_TRUE(QTest::qWaitFor([] { return windowsNamed(kCodeWindowTitle).isEmpty(); }, 10000));
    closeAllPins();

    // No code: the warning toast, and no code window.
    const QRect none = pinFile(labelImage(QStringLiteral("none.png"), QStringLiteral("No code here")));
    ASSERT_TRUE(none.isValid());
    focusPin(none);
    sendChord(keysym::kShiftL, keysym::letter('d'));
    QStringList toast;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QMap<QString, QRect> windows = programWindows();
            for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
                if (!it.value().contains(none.center())) {
                    toast = wordsShownIn(it.value());
                }
            }
            return toast.join(' ').contains(QStringLiteral("No QR code content detected"));
        },
        15000))
        << qPrintable(toast.join(' '));
    EXPECT_TRUE(windowsNamed(kCodeWindowTitle).isEmpty());
}

// A text typed by the right edge of a pin of a white area: every word shows inside the pin, and
// the pin's copy holds what the screen shows.
TEST_F(PinTextOnX11, ATextTypedByThePinsEdgeShowsEveryWordInThePinAndItsCopy)
{
    QImage white(500, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString path = mDir.filePath(QStringLiteral("white.png"));
    ASSERT_TRUE(white.save(path));
    const QRect picture = pinFile(path);
    ASSERT_TRUE(picture.isValid());
    focusPin(picture);
    ASSERT_TRUE(velmo.shown()
                    .waitWindow([&](const velmo::test::ShownWindow& w) {
                        return w.active && w.exposed && w.rect.contains(picture.center());
                    })
                    .has_value())
        << qPrintable(velmo.shown().lastTree());
    // Space opens the mark bar, Shift+8 takes the text tool; a click 10 px inside the right edge.
    const int windows = programWindows().size();
    sendKey(keysym::kSpace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return programWindows().size() == windows + 1; }, 10000)) << "no mark bar";
    chord(keysym::kShiftL, keysym::digit(8));
    click(QPoint(picture.right() - 10, picture.center().y()));
    settle();
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                    QStringLiteral("Hello wonderful world")});
    settle();
    // Escape ends the typing, Space puts the marks down.
    press(keysym::kEscape);
    sendKey(keysym::kSpace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return programWindows().size() == windows; }, 10000)) << "the bar stays";

    const QStringList expected{QStringLiteral("Hello"), QStringLiteral("wonderful"), QStringLiteral("world")};
    QStringList shown;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown = wordsShownIn(picture);
            return std::all_of(expected.begin(), expected.end(), [&](const QString& w) { return shown.contains(w); });
        },
        15000))
        << "the pin shows " << qPrintable(shown.join(' '));
    const QImage screen = rootImage(input.conn(), input.root()).copy(picture);
    focusPin(picture);
    const QImage copied = copyWithCtrlC().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), picture.size());
    int differing = 0;
    for (int y = 0; y < copied.height(); ++y) {
        for (int x = 0; x < copied.width(); ++x) {
            const QRgb a = copied.pixel(x, y);
            const QRgb b = screen.pixel(x, y);
            differing += std::abs(qGray(a) - qGray(b)) > 48 ? 1 : 0;
        }
    }
    EXPECT_LT(differing, copied.width() * copied.height() / 500) << "the copy differs from the screen";
}

} // namespace PinTextX11Test

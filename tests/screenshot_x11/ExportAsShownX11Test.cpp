// What the overlay shows is what leaves it: marks drawn in orders where one kind renders the
// others (a mosaic reads what lies below it, a spotlight makes the mosaics read again) reach the
// copied picture and the saved file as the screen shows them.
#include "VelmoX11Session.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

namespace {

using namespace shotx11;

using keysym::kShiftL;

// The selection of every case; the area inside its frame and handles is compared.
const QRect kSelection(QPoint(150, 150), QPoint(900, 600));
constexpr int kFrameBand = 8;
// Antialiased edges may differ by this much in a channel.
constexpr int kTolerance = 4;

class ExportAsShown : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(saveDir.isValid());
        {
            QSettings store(velmo.localStorageFile(), QSettings::IniFormat);
            store.setValue(QStringLiteral("SaveDialog.LastSavePath"), saveDir.path());
            // The window goes when the file is written: a Return the server repeats on a busy
            // machine finds no success page to open the folder from.
            store.setValue(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), false);
        }
        ProgramOnOwnServer::SetUp();
        setRootPicture(input.conn(), input.root(), desktopPicture(QSize(1920, 1080)));
    }
    void TearDown() override
    {
        if (input.isOpen()) {
            setRootPicture(input.conn(), input.root(), QImage());
        }
    }

    void mosaic() { tool(7, QPoint(710, 320), QPoint(880, 420)); }
    void spotlight() { tool(0, QPoint(600, 460), QPoint(700, 570)); }
    void tool(int digit, QPoint from, QPoint to)
    {
        chord(kShiftL, keysym::digit(digit));
        drag(from, to);
    }
    // A text typed at (500, 300), ended by a click on the Geometry tool's button.
    void text()
    {
        chord(kShiftL, keysym::digit(8));
        click(QPoint(500, 300));
        waitReleased(QPoint(500, 300));
        for (char c : std::string("Hello")) {
            if (c >= 'A' && c <= 'Z') {
                chord(kShiftL, keysym::letter(char(c - 'A' + 'a')));
            } else {
                press(keysym::letter(c));
            }
        }
        const auto geometry = velmo.shown().waitFor([](const velmo::test::ShownWidget& w) {
            return w.name == QLatin1String("Geometry") && w.role == QLatin1String("CheckBox") &&
                   w.rect.isValid();
        });
        ASSERT_TRUE(geometry.has_value()) << qPrintable(velmo.shown().lastTree());
        click(geometry->rect.center());
        waitReleased(geometry->rect.center());
    }

    // The screen inside the selection, read once the program has drawn it.
    QImage shownInside()
    {
        settle();
        return rootImage(input.conn(), input.root(), kSelection).convertToFormat(QImage::Format_RGB32);
    }

    // Pixels of `b` that differ from `a` beyond the tolerance, among those `counted` takes
    // (selection coordinates).
    static int differing(const QImage& a, const QImage& b, const std::function<bool(int, int)>& counted)
    {
        const QImage first = a.convertToFormat(QImage::Format_RGB32);
        const QImage second = b.convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < first.height() && y < second.height(); ++y) {
            for (int x = 0; x < first.width() && x < second.width(); ++x) {
                if (!counted(x, y)) {
                    continue;
                }
                const QRgb p = first.pixel(x, y);
                const QRgb q = second.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > kTolerance ||
                    std::abs(qGreen(p) - qGreen(q)) > kTolerance ||
                    std::abs(qBlue(p) - qBlue(q)) > kTolerance) {
                    ++count;
                }
            }
        }
        return count;
    }

    // Ctrl+S, the name typed into the save window and Return: the saved PNG.
    QImage saveThroughTheWindow(const QString& name)
    {
        sendChord(keysym::kControlL, keysym::letter('s'));
        QStringList found;
        const bool shown = QTest::qWaitFor(
            [&] {
                found = visibleWindows({QStringLiteral("--name"), QStringLiteral("^Save Image$")});
                return !found.isEmpty();
            },
            30000);
        EXPECT_TRUE(shown) << qPrintable(velmo.log().right(3000));
        if (!shown) {
            return {};
        }
        run(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), found.first()});
        sendChord(keysym::kControlL, keysym::letter('a'));
        run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                        QStringLiteral("20"), name + QStringLiteral(".png")});
        settle();
        sendKey(keysym::kReturn);
        const QString path = QDir(saveDir.path()).filePath(name + QStringLiteral(".png"));
        QImage saved;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                saved = QFileInfo::exists(path) ? QImage(path) : QImage();
                return !saved.isNull();
            },
            30000))
            << qPrintable(velmo.log().right(3000));
        return saved;
    }

    // The save window leaves after a save, at once or from its success page.
    void closeSaveWindow()
    {
        const auto gone = [] {
            return visibleWindows({QStringLiteral("--name"), QStringLiteral("^Save Image$")}).isEmpty();
        };
        if (!QTest::qWaitFor(gone, 3000)) {
            const QStringList windows =
                visibleWindows({QStringLiteral("--name"), QStringLiteral("^Save Image$")});
            if (!windows.isEmpty()) {
                run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.first()});
                sendKey(keysym::kEscape);
            }
        }
        EXPECT_TRUE(QTest::qWaitFor(gone, 20000)) << qPrintable(velmo.log().right(6000));
    }

    QTemporaryDir saveDir;
};

enum class Mark
{
    Mosaic,
    Text,
    Spotlight
};

struct Sequence
{
    const char* name;
    std::vector<Mark> marks;
};

TEST_F(ExportAsShown, EveryMarkOrderReachesTheCopyAndTheSavedFile)
{
    const Sequence sequences[] = {
        {"mosaic, text, spotlight", {Mark::Mosaic, Mark::Text, Mark::Spotlight}},
        {"text, spotlight", {Mark::Text, Mark::Spotlight}},
        {"text, mosaic, spotlight", {Mark::Text, Mark::Mosaic, Mark::Spotlight}},
    };
    // Inside the frame, and off the spotlight, which stays focused: its handles show on the
    // screen and not in the picture.
    const QRect inner =
        QRect(QPoint(0, 0), kSelection.size()).adjusted(kFrameBand, kFrameBand, -kFrameBand, -kFrameBand);
    const QRect handles = QRect(QPoint(600, 460), QPoint(700, 570))
                              .adjusted(-12, -12, 12, 12)
                              .translated(-kSelection.topLeft());
    const auto compared = [&](int x, int y) { return inner.contains(x, y) && !handles.contains(x, y); };
    // The text box, in selection coordinates.
    const QRect box = QRect(460, 280, 100, 40).translated(-kSelection.topLeft());
    const auto inBox = [&](int x, int y) { return box.contains(x, y); };
    int saved = 0;
    const QImage desktop = desktopPicture(QSize(1920, 1080)).convertToFormat(QImage::Format_RGB32);
    for (const Sequence& s : sequences) {
        for (const bool copy : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (copy ? ", copied" : ", saved"));
            shotAndSelect(kSelection.topLeft(), kSelection.bottomRight());
            for (Mark mark : s.marks) {
                if (mark == Mark::Mosaic) {
                    mosaic();
                } else if (mark == Mark::Text) {
                    text();
                } else {
                    spotlight();
                }
            }
            const QImage shown = shownInside();
            const QImage out =
                copy ? copyWithCtrlC() : saveThroughTheWindow(QStringLiteral("shown%1").arg(++saved));
            ASSERT_EQ(out.size(), kSelection.size());
            EXPECT_EQ(differing(shown, out, compared), 0);
            // The text stands out from the desktop on the screen: there is a text to compare.
            EXPECT_GT(differing(desktop.copy(kSelection), shown, inBox), 300);
            ASSERT_TRUE(overlayGone());
            if (!copy) {
                closeSaveWindow();
            }
        }
    }
}

} // namespace
